# Helpers shared by every area's CMakeLists.txt.

set(PROJECT_WARNINGS -Wall -Wextra)
set(PROJECT_GAME_AREAS shell ui promotion services vehicles levels tools flow dev app server)

if(CARPARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The JSON reader's stack (RapidJSON 1.1.0, the release the distribution ships) adds to
    # its null pointer before its first allocation, on every parse. It is harmless there and
    # fixed only in unreleased sources, so Clang's pointer check skips those headers; our code
    # stays checked. GCC's check does not report it.
    add_compile_options(-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitize-ignore.txt)
  endif()
endif()

# Adds every direct sub-folder of DIR that holds a CMakeLists.txt (recursively for tests and
# bench, whose suites mirror the source folders). For ".", only the game areas, app/ and server/.
function(project_add_areas dir)
  if(dir STREQUAL ".")
    foreach(area ${PROJECT_GAME_AREAS})
      if(EXISTS ${PROJECT_SOURCE_DIR}/${area}/CMakeLists.txt)
        add_subdirectory(${area})
      endif()
    endforeach()
    return()
  endif()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(sub ${l} DIRECTORY)
    add_subdirectory(${sub})
  endforeach()
endfunction()

# project_library(NAME DEPS lib...): a static library of every .cpp below this folder.
function(project_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
endfunction()

# project_test(NAME DEPS lib...): one GoogleTest executable of every .cpp in this folder,
# each test registered with ctest on its own so suites run in parallel.
function(project_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_compile_definitions(${name} PRIVATE CARPARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "CARPARK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# project_bench(NAME DEPS lib...): one Google Benchmark executable of every .cpp here.
function(project_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_compile_definitions(${name} PRIVATE CARPARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
