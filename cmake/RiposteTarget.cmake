# Shared settings of every Riposte target.
#
# riposte_library(NAME <short> DEPENDS <targets...>) makes the static library riposte_<short>
# from every source below the calling folder, with the alias riposte::<short>. Includes are
# written from src/, so that `#include "melee/stance/melee_stance.h"` reads the same everywhere.
# Installed, the headers sit under include/riposte/: a consumer sees both include/ (for its own
# `#include <riposte/melee/...>`) and include/riposte/ (for the headers' own includes).

function(riposte_compile_options target)
  # Floating-point contraction changes results between compilers; the simulation must not.
  target_compile_options(${target} PRIVATE -ffp-contract=off -Wall -Wextra -Wpedantic -Wshadow
                                           -Wconversion -Wno-sign-conversion)
  if(RIPOSTE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # A unity build includes the sources into batch files, where GCC takes a coroutine frame that
  # holds a type of a source's anonymous namespace for one of a header's; each batch is still one
  # translation unit, so the warning does not apply there.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

function(riposte_library short)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(target riposte_${short})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT sources)
    return()  # a target appears with its first source file
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  add_library(riposte::${short} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${short})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<BUILD_INTERFACE:${RIPOSTE_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:include>
    $<INSTALL_INTERFACE:include/riposte>)
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  # Consumers build with C++20 too: the headers use concepts, coroutines and std::span.
  target_compile_features(${target} PUBLIC cxx_std_20)
  riposte_compile_options(${target})
  set_property(GLOBAL APPEND PROPERTY RIPOSTE_LIBRARIES ${target})
endfunction()

# riposte_test(<short> [DEPENDS ...]) makes the GoogleTest executable <short>_tests from every
# source below the calling folder, linked with riposte::<short> and the shared test support.
function(riposte_test short)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(target ${short}_tests)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources OR NOT TARGET riposte_${short})
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE riposte::${short} riposte_test_support ${ARG_DEPENDS}
                                          GTest::gtest GTest::gmock GTest::gtest_main)
  riposte_compile_options(${target})
  # Test files share heavy headers; a precompiled header keeps CI's build time down.
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <glm/glm.hpp>
                            <glm/gtc/quaternion.hpp> <functional> <memory> <string> <vector>)
  include(GoogleTest)
  # A test that hangs fails after a minute instead of stalling CI.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60)
endfunction()
