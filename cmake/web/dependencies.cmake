# The browser's libraries: those that scripts/web_libraries.sh builds, emscripten's own (GL, OpenAL, WebSocket, fetch),
# and the header-only ones from the machine's Debian headers.

# The same folder as the script's: $WINDUP_WEB_CACHE, else the user's cache folder.
if(DEFINED ENV{WINDUP_WEB_CACHE})
  set(cache $ENV{WINDUP_WEB_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(cache $ENV{XDG_CACHE_HOME}/windup-web)
else()
  set(cache $ENV{HOME}/.cache/windup-web)
endif()
set(WINDUP_WEB_CACHE ${cache} CACHE PATH "Where scripts/web_libraries.sh keeps its builds")
if(NOT EXISTS ${WINDUP_WEB_CACHE}/libraries.cmake)
  message(FATAL_ERROR "The browser's libraries are missing from ${WINDUP_WEB_CACHE}: run scripts/web_libraries.sh")
endif()
include(${WINDUP_WEB_CACHE}/libraries.cmake)

# Debian's header-only libraries, seen through a folder of their own so that no other host header is in reach. Every
# target sees them, as the desktop's build sees the system's headers; so fmt's and spdlog's targets link nothing.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(header IN ITEMS CLI fmt glm nlohmann spdlog tiny_gltf.h)
  find_path(${header}_FOLDER ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(CREATE_LINK ${${header}_FOLDER}/${header} ${host_headers}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${host_headers})
add_compile_definitions(FMT_HEADER_ONLY SPDLOG_FMT_EXTERNAL)

# windup_web_dependency(NAME [LIBRARIES library...] [INCLUDES folder...] [DEFINES macro...] [LINK option...])
function(windup_web_dependency name)
  cmake_parse_arguments(ARG "" "" "LIBRARIES;INCLUDES;DEFINES;LINK" ${ARGN})
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  foreach(library IN LISTS ARG_LIBRARIES)
    find_library(${library}_PATH ${library} PATHS ${WINDUP_WEB_LIBRARIES} PATH_SUFFIXES lib
                 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    cmake_path(GET ${library}_PATH PARENT_PATH folder)
    cmake_path(GET folder PARENT_PATH prefix)
    target_link_libraries(dep::${name} INTERFACE ${${library}_PATH})
    target_include_directories(dep::${name} SYSTEM INTERFACE ${prefix}/include)
    foreach(folder IN LISTS ARG_INCLUDES)
      target_include_directories(dep::${name} SYSTEM INTERFACE ${prefix}/include/${folder})
    endforeach()
  endforeach()
  target_compile_definitions(dep::${name} INTERFACE ${ARG_DEFINES})
  target_link_options(dep::${name} INTERFACE ${ARG_LINK})
endfunction()

windup_web_dependency(bullet LIBRARIES BulletDynamics-float64 BulletCollision-float64 LinearMath-float64 INCLUDES bullet
                      DEFINES BT_USE_DOUBLE_PRECISION)
windup_web_dependency(freetype LIBRARIES freetype INCLUDES freetype2)
windup_web_dependency(recast LIBRARIES DetourCrowd Detour Recast)
windup_web_dependency(sdl LIBRARIES SDL2_image SDL2 INCLUDES SDL2)
windup_web_dependency(sodium LIBRARIES sodium)
windup_web_dependency(vorbis LIBRARIES vorbisfile vorbisenc vorbis ogg)
windup_web_dependency(zip LIBRARIES zip z)
windup_web_dependency(gles LINK -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
windup_web_dependency(openal LINK -lopenal)
windup_web_dependency(fmt)
windup_web_dependency(spdlog)

# Debian builds tinygltf as a library of its own; here it is compiled from its header. The game decodes no pictures
# through it, so it goes without an image library.
add_library(web_tinygltf STATIC ${CMAKE_CURRENT_LIST_DIR}/tiny_gltf.cpp)
target_compile_definitions(web_tinygltf PUBLIC TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE)
target_compile_options(web_tinygltf PRIVATE -w)
add_library(dep::gltf ALIAS web_tinygltf)

# What the desktop's client links for its key store, its HTTP and its relay has no place in the browser, whose own
# implementations take their part: nothing to link.
foreach(name IN ITEMS curl enet secret)
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
endforeach()
