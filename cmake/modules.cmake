# Helpers that keep every folder's CMakeLists to a few lines.
#
# quobble_module(NAME DEPS...)   a static library of every .cpp in the current folder
# quobble_tests(NAME DEPS...)    a GoogleTest binary of every .cpp in the current folder, run by CTest

set(QUOBBLE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)

function(quobble_apply_build_flags target)
  target_compile_options(${target} PRIVATE ${QUOBBLE_WARNINGS})
  if(QUOBBLE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(QUOBBLE_FUZZ)
    # Coverage for libFuzzer in every module; only the fuzz targets link the fuzzer's main.
    # clang 14 cannot emit its call-through-pointer type check for some inline functions
    # ("cannot represent a difference across sections"), so that one check is left out.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
endfunction()

function(quobble_module name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code is still to come: a header-only placeholder keeps dependants building.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  quobble_apply_build_flags(${name})
endfunction()

function(quobble_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/headless_environment.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  quobble_apply_build_flags(${name})
  include(GoogleTest)
  # The headless settings come from tests/support/headless_environment.cpp inside each binary.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
