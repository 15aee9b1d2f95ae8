# The browser's program and the site that windup-server serves: the page, its icons, manifest and logo, windup.js
# and windup.wasm, and the native build's baked bundles, all in the native build's folder web/.
set(WINDUP_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH "The desktop build whose bundles the site serves")
set(site ${WINDUP_NATIVE_BUILD}/web)
# What the start-up scene draws from up to the login form: its backdrop and logo, its words, and the heroes' portraits.
# The page fetches these before the program starts, and the program every other bundle when it first needs it.
set(first_screen_bundles ui,fonts,heroes)

# The browser's own JavaScript, beside its C++ in platform/web.
file(GLOB js_libraries CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/*.js)
foreach(library IN LISTS js_libraries)
  target_link_options(windup PRIVATE "SHELL:--js-library ${library}")
endforeach()
set_property(TARGET windup APPEND PROPERTY LINK_DEPENDS ${js_libraries})

# Memory grows as scenes need it. The page starts the program, and the program never exits: the page's loop runs on.
target_link_options(windup PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
                    -sMAXIMUM_MEMORY=1GB -sFETCH=1 -lwebsocket.js -lidbfs.js -sEXIT_RUNTIME=0)

set(painted ${PROJECT_BINARY_DIR}/painted)
foreach(picture IN ITEMS icons/gold_key logo)
  cmake_path(GET picture FILENAME name)
  set(source ${PROJECT_SOURCE_DIR}/assets/ui/${picture}.svg)
  add_custom_command(OUTPUT ${painted}/${name}.svg
                     COMMAND ${CMAKE_COMMAND} -D PALETTE=${PROJECT_SOURCE_DIR}/assets/palette -D SOURCE=${source}
                             -D TARGET=${painted}/${name}.svg -P ${CMAKE_CURRENT_LIST_DIR}/paint_svg.cmake
                     DEPENDS ${source} ${PROJECT_SOURCE_DIR}/assets/palette ${CMAKE_CURRENT_LIST_DIR}/paint_svg.cmake)
endforeach()

# The icons for a home screen, and the web app's manifest that names them, painted by the desktop build's baker.
set(baker ${WINDUP_NATIVE_BUILD}/windup-bake)
add_custom_command(OUTPUT ${site}/manifest.webmanifest
                   COMMAND ${baker} --sources ${PROJECT_SOURCE_DIR}/assets --app-icons ${site}
                   DEPENDS ${baker} ${PROJECT_SOURCE_DIR}/assets/palette
                           ${PROJECT_SOURCE_DIR}/assets/ui/icons/gold_key.svg)

add_custom_target(site ALL
                  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/bundles
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/index.html
                          $<TARGET_FILE_DIR:windup>/windup.js $<TARGET_FILE_DIR:windup>/windup.wasm ${site}
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${painted}/gold_key.svg ${site}/icon.svg
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${painted}/logo.svg ${site}/logo.svg
                  COMMAND ${CMAKE_COMMAND} -D FROM=${WINDUP_NATIVE_BUILD}/streaming -D TO=${site}/bundles
                          -D FIRST=${first_screen_bundles} -P ${CMAKE_CURRENT_LIST_DIR}/copy_bundles.cmake
                  DEPENDS windup ${painted}/gold_key.svg ${painted}/logo.svg ${site}/manifest.webmanifest
                          ${PROJECT_SOURCE_DIR}/web/index.html
                  VERBATIM)
