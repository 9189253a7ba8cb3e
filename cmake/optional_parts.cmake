# The tests need GoogleTest and the benchmarks Google Benchmark; the program
# needs neither. Each part is built when its library is found (AUTO), always
# when asked for with ON (a missing library then stops the configure), or
# never with OFF. What is left out is said in one line, so that a build of
# the program alone on a bare machine is not taken for a broken one.
set(QUORVANE_TESTS AUTO CACHE STRING "Build the tests: AUTO (when GoogleTest is found), ON or OFF")
set(QUORVANE_BENCHMARKS AUTO CACHE STRING "Build the benchmarks: AUTO (when Google Benchmark is found), ON or OFF")
set_property(CACHE QUORVANE_TESTS PROPERTY STRINGS AUTO ON OFF)
set_property(CACHE QUORVANE_BENCHMARKS PROPERTY STRINGS AUTO ON OFF)

set(quorvane_skipped_parts "")
set(quorvane_library_missing OFF)

# Sets <build_variable> to whether the part is built, after looking for its
# package as <switch> says; a part left out is added to the skipped list.
macro(quorvane_choose_part switch build_variable package part library)
  string(TOUPPER "${${switch}}" quorvane_choice)
  if(quorvane_choice STREQUAL "AUTO")
    find_package(${package} QUIET)
    set(${build_variable} ${${package}_FOUND})
    if(NOT ${package}_FOUND)
      list(APPEND quorvane_skipped_parts "${part} (${library} not found)")
      set(quorvane_library_missing ON)
    endif()
  elseif(${switch})
    find_package(${package} REQUIRED)
    set(${build_variable} ON)
  else()
    set(${build_variable} OFF)
    list(APPEND quorvane_skipped_parts "${part} (${switch}=OFF)")
  endif()
endmacro()

if(CMAKE_CROSSCOMPILING)
  # For a cross build GoogleTest is built for the target from its sources
  # (tests/CMakeLists.txt), not found installed.
  string(TOUPPER "${QUORVANE_TESTS}" quorvane_choice)
  if(quorvane_choice STREQUAL "OFF")
    set(QUORVANE_BUILD_TESTS OFF)
    list(APPEND quorvane_skipped_parts "the tests (QUORVANE_TESTS=OFF)")
  elseif(EXISTS ${QUORVANE_GTEST_SOURCE}/CMakeLists.txt)
    set(QUORVANE_BUILD_TESTS ON)
  elseif(quorvane_choice STREQUAL "AUTO")
    set(QUORVANE_BUILD_TESTS OFF)
    list(APPEND quorvane_skipped_parts "the tests (GoogleTest sources not found in ${QUORVANE_GTEST_SOURCE})")
    set(quorvane_library_missing ON)
  else()
    message(FATAL_ERROR "The tests need the GoogleTest sources in ${QUORVANE_GTEST_SOURCE}")
  endif()
else()
  quorvane_choose_part(QUORVANE_TESTS QUORVANE_BUILD_TESTS GTest "the tests" "GoogleTest")
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/bench/CMakeLists.txt)
  quorvane_choose_part(QUORVANE_BENCHMARKS QUORVANE_BUILD_BENCHMARKS benchmark "the benchmarks" "Google Benchmark")
else()
  set(QUORVANE_BUILD_BENCHMARKS OFF)
endif()

if(quorvane_skipped_parts)
  list(JOIN quorvane_skipped_parts " and " quorvane_skipped_text)
  if(quorvane_library_missing)
    string(APPEND quorvane_skipped_text "; scripts/test installs what they need")
  endif()
  message(STATUS "Skipped ${quorvane_skipped_text}")
endif()

if(QUORVANE_BUILD_TESTS)
  enable_testing()
endif()
