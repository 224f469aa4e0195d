# Windows-side tests of the platform services: registry settings, the profile
# file, the game launcher, the single-copy mutex, regional formats and the clock.
# Include from tests/wine/CMakeLists.txt after orvanta_windows_test() is defined
# and after add_subdirectory(stub_game).
#
# The tests sit in tests-bin beside the stub jk2mp.exe, so that a launcher left
# at its defaults finds the stub as the program finds the game.
if(COMMAND orvanta_windows_test)
  orvanta_windows_test(orvanta_platform_tests ${CMAKE_CURRENT_LIST_DIR}/platform_test.cpp)
else()
  add_executable(orvanta_platform_tests ${CMAKE_CURRENT_LIST_DIR}/platform_test.cpp)
  target_link_libraries(orvanta_platform_tests PRIVATE GTest::gtest_main)
  set_target_properties(orvanta_platform_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  gtest_discover_tests(orvanta_platform_tests DISCOVERY_MODE PRE_TEST)
endif()
target_link_libraries(orvanta_platform_tests PRIVATE orvanta_shell GTest::gtest)
add_dependencies(orvanta_platform_tests stub-jk2mp)
