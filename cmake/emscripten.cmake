# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# The page's build with Debian's emscripten (WebAssembly for the browser):
#   cmake -S . -B build/web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# Programs built for testing run under node.
find_program(TAVORLIN_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${TAVORLIN_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE TAVORLIN_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${TAVORLIN_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# emcc's JavaScript optimiser needs Debian's node modules (acorn). Debian's own node
# finds them by itself; another node (one from nodesource, say) looks only in the
# folders NODE_PATH names, so every link is given them.
set(TAVORLIN_DEBIAN_NODE_MODULES /usr/share/nodejs)
# The page's script goes through the closure compiler that tools/web/package-lock.json
# pins (Debian's is too old for emcc), installed by tools/web.sh.
set(TAVORLIN_CLOSURE_COMPILER ${CMAKE_CURRENT_LIST_DIR}/../tools/web/node_modules/.bin/google-closure-compiler)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${TAVORLIN_DEBIAN_NODE_MODULES}:$ENV{NODE_PATH}"
                              "EM_CLOSURE_COMPILER=${TAVORLIN_CLOSURE_COMPILER}")

# The window's events catch what a generation throws, through emscripten's
# exceptions in JavaScript rather than WebAssembly's own: WebKit's interpreter
# passes by a try block whose last instruction is an indirect call (a virtual
# call) when the exception comes out of it, so a handler or a destructor
# there never runs. They cost a few per cent of a generation. The picture's
# fills run four pixels at a time with WebAssembly's SIMD, its row copies are
# the engine's block copies (bulk memory), and the whole program is optimised
# as one at the link.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -msimd128 -mbulk-memory -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -mbulk-memory -flto")
