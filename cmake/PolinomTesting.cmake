# polinom_add_gtest(NAME SOURCES file... LIBRARIES target... [LABELS label...])
# One GoogleTest executable, registered with CTest case by case (whole under an emulator or the
# sanitizers), with the shared test support (tests/support) at hand.
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest library of the target system is installed: its sources are built with the
  # cross compiler, with their own warnings.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
else()
  find_package(GTest REQUIRED)
endif()

function(polinom_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} polinom_test_support GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(CMAKE_CROSSCOMPILING OR POLINOM_SANITIZE OR POLINOM_SANITIZE_THREAD)
    # Under an emulator (Wine, qemu-user) or the sanitizers each program runs as one test: starting
    # it costs more than most of its cases (a case a process took the sanitizer build's tests from
    # 50 s of processor time to 140 s), and GoogleTest's report names any case that fails.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# polinom_desktop_fixture([SCREEN WIDTHxHEIGHT] [ACCESSIBILITY] [WAYLAND]): the one desktop of a
# test run (tests/desktop/session.sh), started by the test polinom_NAME_start before the first test
# that needs it and stopped by polinom_NAME_stop after the last, in ${CMAKE_BINARY_DIR}/NAME; NAME
# is "desktop" (X), or "wayland" for the Wayland compositor.
function(polinom_desktop_fixture)
  cmake_parse_arguments(ARG "ACCESSIBILITY;WAYLAND" "SCREEN" "" ${ARGN})
  set(name desktop)
  set(options "")
  if(ARG_WAYLAND)
    set(name wayland)
    list(APPEND options --wayland)
  endif()
  if(ARG_SCREEN)
    list(APPEND options --screen ${ARG_SCREEN})
  endif()
  if(ARG_ACCESSIBILITY)
    list(APPEND options --accessibility)
  endif()
  set(session ${PROJECT_SOURCE_DIR}/tests/desktop/session.sh)
  add_test(NAME polinom_${name}_start COMMAND bash ${session} start ${CMAKE_BINARY_DIR}/${name} ${options})
  add_test(NAME polinom_${name}_stop COMMAND bash ${session} stop ${CMAKE_BINARY_DIR}/${name})
  set_tests_properties(polinom_${name}_start PROPERTIES FIXTURES_SETUP ${name} LABELS desktop TIMEOUT 90)
  set_tests_properties(polinom_${name}_stop PROPERTIES FIXTURES_CLEANUP ${name} LABELS desktop TIMEOUT 60)
endfunction()

# polinom_desktop_test(TEST...), polinom_wayland_test(TEST...): the tests run on the run's one
# desktop (or compositor), one at a time: each takes the keyboard's focus, the pointer or the primary
# selection, or listens to everything said there. POLINOM_DESKTOP names the file that says how to
# reach it (tests/desktop/desktop.sh's use_desktop).
function(polinom_on_session name)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED ${name})
  set_property(TEST ${ARGN} APPEND PROPERTY RESOURCE_LOCK ${name})
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT POLINOM_DESKTOP=${CMAKE_BINARY_DIR}/${name}/session.env)
endfunction()
function(polinom_desktop_test)
  polinom_on_session(desktop ${ARGN})
endfunction()
function(polinom_wayland_test)
  polinom_on_session(wayland ${ARGN})
endfunction()

# The x86-64 Linux build's polinom-cli, which a build for another system compares its own with
# (make gives test-normal's).
set(POLINOM_LINUX_CLI "" CACHE FILEPATH "The x86-64 Linux build's polinom-cli, for comparing this build's with it")

# polinom_compare_with_linux_cli(NAME SCRIPT [EMULATOR...]): the test NAME runs SCRIPT with the
# Linux polinom-cli, this build's and the emulator that runs it, where POLINOM_LINUX_CLI is given.
function(polinom_compare_with_linux_cli name script)
  if(NOT POLINOM_LINUX_CLI)
    return()
  endif()
  add_test(NAME ${name} COMMAND python3 ${script} ${POLINOM_LINUX_CLI} $<TARGET_FILE:polinom-cli> ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS "cli;e2e" TIMEOUT 600)
endfunction()
