# Builds the client for the browser: emscripten's compiler, and the headers that complete its C++ library for the game's
# sources.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# Its compiler finds coroutines in the experimental namespace, and says so each time. A routine hands control to the
# one that awaited it by a tail call, which WebAssembly makes only with that feature on; current browsers have it.
set(CMAKE_CXX_FLAGS_INIT
    "-mtail-call -Wno-deprecated-experimental-coroutine -isystem ${CMAKE_CURRENT_LIST_DIR}/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mtail-call")
# The linker's JavaScript passes load their modules from Debian's Node.js folder.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
