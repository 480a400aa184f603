set(TENRO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Unity builds: a library's or test program's files are compiled a batch at a time, so the Qt and
# standard headers every file includes are parsed once per batch instead of once per file.
option(TENRO_UNITY "Compile libraries and test programs in batches (unity build)" ON)
set(TENRO_UNITY_BATCH 16 CACHE STRING "Source files per unity batch")

# tenro_unity(<target>): a batched build for the target when TENRO_UNITY is on.
function(tenro_unity name)
  if(TENRO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TENRO_UNITY_BATCH})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # In a batch every file is "included", so GCC takes a test fixture in an anonymous
      # namespace for a header's type and warns on each test of it.
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# tenro_library(<name> [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per source folder: every .cpp/.h below the calling folder.
function(tenro_library name)
  cmake_parse_arguments(A "" "" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A subfolder with its own CMakeLists.txt is a library of its own (a game's model/).
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(l ${own_lists})
    get_filename_component(d ${l} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${d}/")
  endforeach()
  if(NOT srcs MATCHES "\\.cpp")
    # A folder whose code is still to come: the target exists so that others can name it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  tenro_unity(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# tenro_core_only(<library>)
# A rules model and its records must build with Qt Core alone, so that fuzz targets, benchmarks and
# the server-side tools can use them: the library links Qt6::Core only and every build checks that
# none of its files includes a header of another Qt module (say <QtWidgets/QWidget>, which the
# include path would otherwise find).
function(tenro_core_only name)
  get_target_property(srcs ${name} SOURCES)
  find_path(TENRO_QTCORE_DIR QObject HINTS ${Qt6Core_INCLUDE_DIRS} PATH_SUFFIXES QtCore NO_DEFAULT_PATH REQUIRED)
  list(JOIN srcs "|" files)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_core_only.stamp)
  add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DQTCORE_DIR=${TENRO_QTCORE_DIR} -DSTAMP=${stamp} -DFILES=${files}
              -P ${TENRO_CMAKE_DIR}/TenroCheckCoreOnly.cmake
      DEPENDS ${srcs} ${TENRO_CMAKE_DIR}/TenroCheckCoreOnly.cmake
      COMMENT "Checking that ${name} includes Qt Core headers only" VERBATIM)
  add_custom_target(${name}_core_only DEPENDS ${stamp})
  add_dependencies(${name} ${name}_core_only)
endfunction()

# tenro_test(<name> LIBS ... [GUI] [SANITIZE] [SANITIZE_ONLY] [SOURCES <files>]
#            [TIMEOUT <seconds>])
# One GoogleTest program per test folder, built from every .cpp in it (or the SOURCES given);
# its tests are listed when CTest runs, so building stays fast. TIMEOUT bounds each of its tests.
# The sanitizer build (TENRO_SANITIZE) makes only the programs marked SANITIZE; SANITIZE_ONLY
# programs (a folder's tests of a Qt-Core-only library) exist in that build alone, and so do the
# SANITIZE ones when TENRO_PLAIN_SANITIZED_TESTS is off (scripts/test, which runs them under the
# sanitizers anyway). Each program's tests carry its name as their label (ctest -L e2e).
option(TENRO_PLAIN_SANITIZED_TESTS "Build the sanitizer build's test programs in this build too" ON)
function(tenro_test name)
  cmake_parse_arguments(A "GUI;SANITIZE;SANITIZE_ONLY" "TIMEOUT" "LIBS;SOURCES" ${ARGN})
  if(TENRO_SANITIZE AND NOT (A_SANITIZE OR A_SANITIZE_ONLY))
    return()
  endif()
  if(A_SANITIZE_ONLY AND NOT TENRO_SANITIZE)
    return()
  endif()
  if(A_SANITIZE AND NOT TENRO_SANITIZE AND NOT TENRO_PLAIN_SANITIZED_TESTS)
    return()
  endif()
  if(A_SOURCES)
    list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE srcs)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT srcs MATCHES "\\.cpp")
    return()
  endif()
  add_executable(test_${name} ${srcs})
  tenro_unity(test_${name})
  # The test code itself is compiled without optimisation: optimising it took half the compile
  # time of the whole build, and the work it drives runs in the optimised libraries. Unoptimised,
  # the checked string functions have nothing to check with (and glibc warns), so they are off.
  target_compile_options(test_${name} PRIVATE -O0 -U_FORTIFY_SOURCE)
  if(A_GUI)
    target_link_libraries(test_${name} PRIVATE tenro_test_main_gui)
  else()
    target_link_libraries(test_${name} PRIVATE tenro_test_main)
  endif()
  target_link_libraries(test_${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
      TENRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TENRO_BIN_DIR="${TENRO_BIN_DIR}")
  if(TENRO_SANITIZE)
    add_dependencies(tenro_sanitize_tests test_${name})
  endif()
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
  if(A_TIMEOUT)
    list(APPEND props TIMEOUT ${A_TIMEOUT})
  endif()
  # Parameterised cases are named by their tables' name generators, not by their bytes.
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ${props})
endfunction()

# Adds every direct subfolder of the calling folder that has a CMakeLists.txt.
function(tenro_add_subfolders)
  file(GLOB kids LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT kids)
  foreach(k ${kids})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${k}/CMakeLists.txt)
      add_subdirectory(${k})
    endif()
  endforeach()
endfunction()
