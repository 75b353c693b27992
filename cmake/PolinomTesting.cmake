# polinom_add_gtest(NAME SOURCES file... LIBRARIES target... [LABELS label...])
# One GoogleTest executable, registered with CTest case by case (whole, for another system), with
# the shared test support (tests/support) at hand.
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
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator (Wine) each program runs as one test: starting it costs more than most of
    # its cases, and GoogleTest's report names any case that fails.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
