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
  velmo_use_precompiled_header(${name} velmo_pch)
endfunction()

# velmo_program(<executable> <library>): the program <executable>, whose
# start is the function <executable>Main of its library (the folder's
# <executable>Main.cpp). The executable's own source only calls it, so that
# it compiles without reading a header: a program's start read all its
# windows' headers, seconds of every build, where the library's batches read
# them anyway.
function(velmo_program exe lib)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${exe}_main.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "int ${exe}Main(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    return ${exe}Main(argc, argv);
}
")
  add_executable(${exe} ${source})
  set_target_properties(${exe} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${exe} PRIVATE ${lib})
  add_dependencies(${exe} velmo_assets)
endfunction()

# velmo_module(<name> LINK <targets>...): a module of the folder's sources that
# a program loads only when it first needs it (LibraryOnDemand::suiteModule),
# so that the libraries it links stay out of every start. It is <name>.so
# beside each executable of the build: the programs', the tests', the
# benchmarks' and the fuzz targets'.
function(velmo_module name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  _velmo_sources(sources)
  add_library(${name} MODULE ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  set_target_properties(${name} PROPERTIES PREFIX "" AUTOMOC OFF
                        LIBRARY_OUTPUT_DIRECTORY ${VELMO_PROGRAM_DIR})
  foreach(folder tests bench fuzz)
    string(TOUPPER ${folder} option)
    if(VELMO_BUILD_${option})
      add_custom_command(TARGET ${name} POST_BUILD
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${folder}
                         COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}>
                                 ${CMAKE_BINARY_DIR}/${folder})
    endif()
  endforeach()
endfunction()

# Precompiled headers: a batch spent about a fifth of its compile reading the
# Qt and standard headers, and a change to one of the suite's own headers
# recompiles most batches. Two shared headers hold what most sources include:
# one for the libraries and benchmarks, one for the test code, since GCC
# takes a header only where it was built with the same optimisation (and
# says so: CMake passes -Winvalid-pch, an error here). VELMO_PCH=OFF builds
# without the common headers, so every source still includes what it uses;
# CI and the sanitized and fuzz builds do. Two exceptions, each the same in
# every build, so that no build can miss what another has: test code is
# compiled with the test framework (GoogleTest and QTest) in scope, since
# reading it again cost each test batch seconds; the benchmarks, which only
# the everyday build and CI compile, read the common headers precompiled.
option(VELMO_PCH "Read the common Qt and standard headers precompiled" ON)
set(VELMO_PCH_HEADERS
    <QAction> <QApplication> <QByteArray> <QCheckBox> <QClipboard> <QCloseEvent> <QColor>
    <QComboBox> <QCoreApplication> <QDateTime> <QDialog> <QDir> <QEvent> <QFile> <QFileInfo>
    <QFrame> <QGroupBox> <QGuiApplication> <QHash> <QHeaderView> <QImage> <QKeyEvent> <QLabel>
    <QLineEdit> <QListWidget> <QLocale> <QMainWindow> <QMenu> <QMouseEvent> <QPainter> <QPixmap>
    <QPlainTextEdit> <QPointer> <QProcess> <QPushButton> <QRadioButton> <QRegularExpression>
    <QSaveFile> <QScreen> <QScrollBar> <QString> <QStringList> <QStyle> <QTabWidget> <QTableView>
    <QTextBlock> <QTextCursor> <QTextEdit> <QTimer> <QToolButton> <QTreeWidget> <QUrl>
    <QVBoxLayout> <QWidget> <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map>
    <memory> <optional> <set> <utility> <variant> <vector>)

# velmo_precompiled_header(<name> [ALWAYS <headers>...] HEADERS <headers>... LINK <targets>...):
# a target that only builds a header for others to share: the ALWAYS
# headers in every build, the others only with VELMO_PCH. Every user must
# see the definitions it was built with, so the target carries them: the
# libraries' it links and _REENTRANT, which some packages add.
function(velmo_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "ALWAYS;HEADERS;LINK" ${ARGN})
  set(headers ${ARG_ALWAYS})
  if(VELMO_PCH)
    list(APPEND headers ${ARG_HEADERS})
  endif()
  if(NOT headers)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp
       CONTENT "// no code: this target only builds the shared header\n")
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  target_compile_definitions(${name} PUBLIC _REENTRANT)
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(velmo_use_precompiled_header target header)
  if(TARGET ${header})
    target_link_libraries(${target} PRIVATE ${header})
    target_precompile_headers(${target} REUSE_FROM ${header})
  endif()
  _velmo_moc_source(${target})
endfunction()

# moc gives every target a source of its own that includes the target's moc
# files, and with them the headers they moc: a compile of its own that read
# the Qt headers again. Where the target declares meta-objects, that source
# is compiled in the target's last batch instead. Where it declares none, the
# source is empty; read with a shared header, even an empty source costs
# seconds (GCC instantiates at its end every template the header uses), so
# it goes without. One that gains a first Q_OBJECT after cmake ran still
# builds, only slower.
function(_velmo_moc_source target)
  set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(declares)
      set(batched ${CMAKE_CURRENT_BINARY_DIR}/${target}_mocs.cpp)
      file(CONFIGURE OUTPUT ${batched} CONTENT "#include \"${mocs}\"\n")
      target_sources(${target} PRIVATE ${batched})
      set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
      return()
    endif()
  endforeach()
  set_source_files_properties(${mocs} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

velmo_precompiled_header(velmo_pch HEADERS ${VELMO_PCH_HEADERS}
                         LINK Qt6::Widgets Qt6::PrintSupport Qt6::Network)

# velmo_test_code(<target>): test code only drives the libraries, which keep
# their optimisation: built without its own, it compiles in about two thirds
# of the time. Qt's test folders are the same for all (no test asks Qt to
# find its data), so all read the tests' one precompiled header.
function(velmo_test_code target)
  target_compile_options(${target} PRIVATE -O0 -UQT_TESTCASE_SOURCEDIR)
  set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_BINARY_DIR}/tests)
  if(NOT target STREQUAL velmo_test_pch)
    velmo_use_precompiled_header(${target} velmo_test_pch)
  endif()
endfunction()

# velmo_test(<name> DEPENDS <targets>...): one GoogleTest executable of the
# folder's sources, run offscreen. CTest runs it in shards of about
# VELMO_CASES_PER_SHARD cases, one process a shard: a process per case spent
# most of the tests' time starting Qt and the fixtures, while shards still
# keep every core busy. A folder whose cases each take seconds sets a smaller
# VELMO_CASES_PER_SHARD, so one long shard does not finish the run alone.
# Run a single case with the executable's --gtest_filter.
function(velmo_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  _velmo_sources(sources)
  if(NOT sources)
    return() # a test folder whose first test is still to come
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} velmo_testsupport GTest::gtest GTest::gmock)
  velmo_test_code(${name})
  _velmo_count_test_cases(cases ${sources})
  math(EXPR shards "(${cases} + ${VELMO_CASES_PER_SHARD} - 1) / ${VELMO_CASES_PER_SHARD}")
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

set(VELMO_CASES_PER_SHARD 25)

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
  velmo_use_precompiled_header(${name} ${VELMO_BENCH_PCH})
endfunction()
