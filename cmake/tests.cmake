# Tests and benchmarks. Each test program links only the layer that it tests.

include(GoogleTest)

add_layer(test_support tests/support)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock PRIVATE PkgConfig::httplib)

function(add_tests name folder)
  find_sources(sources ${folder})
  add_program(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${ARGN})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

add_tests(engine_tests tests/engine engine)
add_tests(game_tests tests/game playtest_driver)
add_test(NAME Window.PlaysUnderAVirtualXServer COMMAND ${PROJECT_SOURCE_DIR}/tests/window_test.sh $<TARGET_FILE:hollow-spire>)

find_sources(sources bench)
add_program(benchmarks ${sources})
add_dependencies(benchmarks hollow-spire)
target_link_libraries(benchmarks PRIVATE playtest_driver test_support benchmark::benchmark_main)
