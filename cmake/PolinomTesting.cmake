# polinom_add_gtest(NAME SOURCES file... LIBRARIES target... [LABELS label...])
# One GoogleTest executable, registered with CTest case by case, with the shared test support
# (tests/support) at hand.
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
  # Under an emulator (Wine) the cases are listed when the tests run, once it has been started.
  set(discovery POST_BUILD)
  if(CMAKE_CROSSCOMPILING)
    set(discovery PRE_TEST)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery} PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
