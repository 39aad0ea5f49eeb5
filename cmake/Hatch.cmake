# Helpers shared by every area of the tree.

function(hatch_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports false -Wrestrict hits inside std::string at -O2 and above (clang has no such flag).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(HATCH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# hatch_area(<name> [DEPS targets...])
# Builds every .cpp under the calling folder into the static library hatch_<name>.
# Headers are included from src/ ("platform/lang/BigInteger.h", "framework/ManagerMgr.h").
function(hatch_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target hatch_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${A_DEPS})
    hatch_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()
endfunction()

# hatch_test_resets(<target>)
# Gives a test program the reset between tests (tests/support/ResetBetweenTests.cpp) and the
# reset steps of every hatch_ library it links (tests/support/reset/<library>.cpp), so it also
# passes run whole. Deferred to the end of the calling folder, once its links are all named.
function(hatch_test_resets target)
  # A deferred call reads its arguments when it runs: put the name in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _hatch_test_resets_now [[${target}]])")
endfunction()

function(_hatch_test_resets_now target)
  get_target_property(todo ${target} LINK_LIBRARIES)
  set(seen)
  while(todo)
    list(POP_FRONT todo t)
    # The whole-archive links name their libraries as $<TARGET_FILE:hatch_x>.
    if(t MATCHES "^\\$<TARGET_FILE:(.+)>$")
      set(t "${CMAKE_MATCH_1}")
    endif()
    if(NOT TARGET "${t}" OR "${t}" IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${t}")
    get_target_property(kind ${t} TYPE)
    get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND todo ${links})
    endif()
    if(NOT kind STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
      if(links)
        list(APPEND todo ${links})
      endif()
    endif()
  endwhile()
  set(support "${CMAKE_SOURCE_DIR}/tests/support")
  target_sources(${target} PRIVATE "${support}/ResetBetweenTests.cpp")
  file(GLOB step_files CONFIGURE_DEPENDS "${support}/reset/*.cpp")
  foreach(steps IN LISTS step_files)
    get_filename_component(library "${steps}" NAME_WE)
    if("hatch_${library}" IN_LIST seen)
      target_sources(${target} PRIVATE "${steps}")
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
endfunction()

# hatch_whole_run(<target> <name> [ENVIRONMENT vars...])
# Besides one process per test, CTest runs the program whole once, its tests shuffled with a
# fixed seed, so state one test leaves to the next shows up, the same way every time. Label
# "whole": the dev and ci test presets leave it out, dev-whole and ci-whole run only it (after
# the per-test run, as scripts/test does: a program's tests share their folders).
function(hatch_whole_run target name)
  cmake_parse_arguments(A "" "" "ENVIRONMENT" ${ARGN})
  add_test(NAME whole.${name} COMMAND ${target} --gtest_shuffle --gtest_random_seed=1 --gtest_brief=1)
  set_tests_properties(whole.${name} PROPERTIES TIMEOUT 600 LABELS "whole;${name}")
  if(A_ENVIRONMENT)
    set_tests_properties(whole.${name} PROPERTIES ENVIRONMENT "${A_ENVIRONMENT}")
  endif()
endfunction()

# hatch_tests(<area> DEPS targets...)
# One GoogleTest executable per area; every test runs in its own process under CTest, and the
# program run whole resets the shared state between tests (hatch_test_resets).
function(hatch_tests area)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target hatch_tests_${area})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${target} PRIVATE
    HATCH_ASSETS_DIR="${HATCH_ASSETS_DIR}"
    HATCH_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  hatch_warnings(${target})
  hatch_test_resets(${target})
  hatch_whole_run(${target} ${area})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 LABELS ${area})
endfunction()

# hatch_link_whole(<target> libs...)
# Links each static library in whole, as the app does: components that only scene data names
# register themselves from their own object files, which a plain link would drop. The plain links
# after it bring the libraries' own dependencies.
function(hatch_link_whole target)
  set(whole)
  foreach(t IN LISTS ARGN)
    get_target_property(kind ${t} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND whole "$<TARGET_FILE:${t}>")
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive ${ARGN})
endfunction()

# hatch_bench(<name> SOURCES files... DEPS targets...)
# With the tests on, CTest also runs the program once, briefly (label "bench"), so a benchmark
# that breaks fails the test run; a benchmark that skips with an error counts as failed.
function(hatch_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  set(target bench_${name})
  add_executable(${target} ${A_SOURCES})
  hatch_link_whole(${target} ${A_DEPS})
  target_link_libraries(${target} PRIVATE benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${target} PRIVATE HATCH_ASSETS_DIR="${HATCH_ASSETS_DIR}")
  hatch_warnings(${target})
  if(HATCH_BUILD_TESTS)
    add_test(NAME bench.${name} COMMAND ${target} --benchmark_min_time=0.001)
    set_tests_properties(bench.${name} PROPERTIES
        LABELS bench TIMEOUT 120 FAIL_REGULAR_EXPRESSION "ERROR OCCURRED"
        ENVIRONMENT "HATCH_BENCH_BRIEF=1")
  endif()
endfunction()
