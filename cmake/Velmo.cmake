# Helpers shared by every folder of the tree.  Each folder is one library,
# one program or one test executable; its sources are the files it holds.

# Adds every subfolder that has a CMakeLists.txt, so a new library needs no
# edit of its parent.
function(velmo_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

function(_velmo_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# velmo_library(<name> [DEPENDS <targets>...]): a static library of the folder's sources.
function(velmo_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  _velmo_sources(sources)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Core)
endfunction()

# velmo_program(<executable> <library>): the folder's main.cpp linked with its library.
function(velmo_program exe lib)
  add_executable(${exe} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${exe} PRIVATE ${lib})
  add_dependencies(${exe} velmo_assets)
endfunction()

# Test code only drives the libraries, which keep their optimisation: built
# without its own, it compiles in about two thirds of the time.
function(velmo_unoptimised target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# velmo_test(<name> DEPENDS <targets>...): one GoogleTest executable of the
# folder's sources, run offscreen. CTest runs it in shards of about
# _velmo_cases_per_shard cases, one process a shard: a process per case spent
# most of the tests' time starting Qt and the fixtures, while shards still
# keep every core busy. Run a single case with the executable's --gtest_filter.
function(velmo_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  _velmo_sources(sources)
  if(NOT sources)
    return() # a test folder whose first test is still to come
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} velmo_testsupport GTest::gtest GTest::gmock)
  velmo_unoptimised(${name})
  _velmo_count_test_cases(cases ${sources})
  math(EXPR shards "(${cases} + ${_velmo_cases_per_shard} - 1) / ${_velmo_cases_per_shard}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}.${number}of${shards})
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES TIMEOUT 600 ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

set(_velmo_cases_per_shard 25)

# The number of test cases the sources define (TEST, TEST_F, TEST_P lines).
function(_velmo_count_test_cases out)
  set(count 0)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "\\.cpp$")
      file(STRINGS ${source} cases REGEX "^(TEST|TEST_F|TEST_P)\\(")
      list(LENGTH cases found)
      math(EXPR count "${count} + ${found}")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# velmo_bench(<name> DEPENDS <targets>...): one Google Benchmark executable of the folder's sources.
function(velmo_bench name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  _velmo_sources(sources)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} velmo_benchmain benchmark::benchmark)
endfunction()
