# polinom_add_gtest(NAME SOURCES file... LIBRARIES target... [LABELS label...])
# One GoogleTest executable, registered with CTest case by case, with the shared test support
# (tests/support) at hand.
include(GoogleTest)
find_package(GTest REQUIRED)

function(polinom_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} polinom_test_support GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
