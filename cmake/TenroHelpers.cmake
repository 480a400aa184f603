# tenro_library(<name> [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per source folder: every .cpp/.h below the calling folder.
function(tenro_library name)
  cmake_parse_arguments(A "" "" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs MATCHES "\\.cpp")
    # A folder whose code is still to come: the target exists so that others can name it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# tenro_test(<name> LIBS ... [GUI] [TIMEOUT <seconds>])
# One GoogleTest program per test folder, built from every .cpp in it; its tests are listed
# when CTest runs, so building stays fast. TIMEOUT bounds each of its tests.
function(tenro_test name)
  cmake_parse_arguments(A "GUI" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs MATCHES "\\.cpp")
    return()
  endif()
  add_executable(test_${name} ${srcs})
  if(A_GUI)
    target_link_libraries(test_${name} PRIVATE tenro_test_main_gui)
  else()
    target_link_libraries(test_${name} PRIVATE tenro_test_main)
  endif()
  target_link_libraries(test_${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
      TENRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TENRO_BIN_DIR="${TENRO_BIN_DIR}")
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
