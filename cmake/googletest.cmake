# GoogleTest for the tests: built here from the source tree in ORVANTA_GOOGLETEST_SOURCE_DIR, else an installed one.
# Either way the targets are GTest::gtest, GTest::gtest_main and GTest::gmock.
if(ORVANTA_GOOGLETEST_SOURCE_DIR)
  if(NOT EXISTS "${ORVANTA_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "ORVANTA_GOOGLETEST_SOURCE_DIR (${ORVANTA_GOOGLETEST_SOURCE_DIR}) is not a GoogleTest source tree")
  endif()
  # Under MSVC GoogleTest then keeps the static runtime that everything else links (CMAKE_MSVC_RUNTIME_LIBRARY).
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ORVANTA_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Older GoogleTest built from source names its targets without the namespace that find_package gives them.
  foreach(gtest_lib gtest gtest_main gmock)
    if(NOT TARGET GTest::${gtest_lib})
      add_library(GTest::${gtest_lib} ALIAS ${gtest_lib})
    endif()
  endforeach()
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest not found. Install it, set ORVANTA_GOOGLETEST_SOURCE_DIR to a GoogleTest "
                        "source tree, or build without the tests: -DORVANTA_BUILD_TESTS=OFF")
  endif()
endif()
include(GoogleTest)
