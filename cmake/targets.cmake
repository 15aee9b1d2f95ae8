# The standard library, glm, fmt and JSON are parsed once for the whole project.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(windup_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set(WINDUP_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <fstream> <functional> <map> <memory> <mutex>
    <optional> <random> <ranges> <set> <span> <string> <thread> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
target_precompile_headers(windup_precompiled PRIVATE ${WINDUP_COMMON_HEADERS})

# The sources below the given folders, except a program's main.cpp and those that only another platform builds
# (WINDUP_OTHER_PLATFORMS_SOURCES, a regular expression that src/ sets for itself).
function(windup_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(WINDUP_OTHER_PLATFORMS_SOURCES)
    list(FILTER sources EXCLUDE REGEX "${WINDUP_OTHER_PLATFORMS_SOURCES}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# windup_library(NAME FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
function(windup_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  windup_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC dep::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM windup_precompiled)
endfunction()

# windup_program(NAME MAIN library...)
function(windup_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM windup_precompiled)
  add_dependencies(programs ${name})
endfunction()

# Compiles a text file into TARGET: "built_in/<file name>.h" declares it as windup::built_in::CONSTANT.
function(windup_built_in_text target constant path)
  cmake_path(GET path FILENAME name)
  file(READ ${path} text)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/built_in/${name}.h @ONLY CONTENT
       "#pragma once\nnamespace windup::built_in {\ninline constexpr char @constant@[] = R\"text(@text@)text\";\n}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
