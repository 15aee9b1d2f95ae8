#!/usr/bin/env bash
# Builds, for the browser, the libraries that the web client links and that Debian ships no WebAssembly build of:
# each from Debian's own source package, at the version installed here for the desktop build, into
#   ${WINDUP_WEB_CACHE:-~/.cache/windup-web}/<library>-<version>
# which later runs reuse. It then writes libraries.cmake there, naming the folders that the web preset links.
# Source packages come from the Debian archive that this machine already uses, through an apt configuration of the
# script's own under the cache folder; the system's is left as it is.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

cache=${WINDUP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/windup-web}
jobs=${WINDUP_WEB_JOBS:-6}
apt_dir=$cache/apt
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Each library: its name, the installed package whose source and version it follows, and the step that builds it.
libraries=(
  "zlib zlib1g-dev build_zlib"
  "ogg libogg-dev build_ogg"
  "vorbis libvorbis-dev build_vorbis"
  "freetype libfreetype-dev build_freetype"
  "zip libzip-dev build_zip"
  "sodium libsodium-dev build_sodium"
  "bullet libbullet-dev build_bullet"
  "recast librecast-dev build_recast"
  "sdl2 libsdl2-dev build_sdl2"
  "sdl2_image libsdl2-image-dev build_sdl2_image"
)

# Writes deb-src entries for the suites and addresses of the machine's own Debian sources.
write_apt_sources() {
  mkdir -p "$apt_dir"/{sources.list.d,lists/partial,archives/partial}
  : >"$apt_dir/sources.list"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] && sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] && sed -nE 's/^deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources.list"
  done
  if ! grep -qs deb-src "$apt_dir/sources.list" "$apt_dir"/sources.list.d/*; then
    echo "web_libraries: this machine has no Debian source entry to follow" >&2
    exit 1
  fi
}

own_apt() {
  apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir" -o Dir::Cache::archives="$apt_dir/archives" \
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

apt_ready=
fetch_source() {  # fetch_source PACKAGE VERSION FOLDER
  if [[ -z $apt_ready ]]; then
    write_apt_sources
    own_apt update >/dev/null
    apt_ready=1
  fi
  mkdir -p "$3"
  (cd "$3" && own_apt source --only-source "$1=$2" >/dev/null)
}

# The prefixes built so far, for the libraries that need another.
prefixes=()

cmake_install() {  # cmake_install SOURCE PREFIX [OPTION...]
  local source=$1 prefix=$2 built
  shift 2
  built=$(IFS=';' && echo "${prefixes[*]}")
  emcmake cmake -S "$source" -B "$source/build-web" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_FIND_ROOT_PATH="$built" \
    -DCMAKE_PREFIX_PATH="$built" "$@" >/dev/null
  cmake --build "$source/build-web" -j "$jobs" >/dev/null
  cmake --install "$source/build-web" >/dev/null
}

prefix_of() {
  local prefix
  for prefix in "${prefixes[@]}"; do [[ $prefix == */$1-* ]] && echo "$prefix"; done
}

# CMake cannot read the sizes of types from what emcc links, so they are given, as check_type_size would find them:
# wasm32 is ILP32 with a 64-bit off_t. Prints the options for the names given as NAME:BYTES.
type_sizes() {
  local entry
  for entry in "$@"; do echo "-DHAVE_${entry%:*}=TRUE" "-D${entry%:*}=${entry#*:}"; done
}

build_ogg() {
  # shellcheck disable=SC2046
  cmake_install "$@" $(type_sizes INT16_SIZE:2 UINT16_SIZE:2 U_INT16_SIZE:2 INT32_SIZE:4 UINT32_SIZE:4 U_INT32_SIZE:4 \
    INT64_SIZE:8 SHORT_SIZE:2 INT_SIZE:4 LONG_SIZE:4 LONG_LONG_SIZE:8)
}

build_zlib() {
  (cd "$1" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$2" >/dev/null &&
    emmake make -j "$jobs" install >/dev/null)
}

build_vorbis() {
  cmake_install "$@" -DOGG_INCLUDE_DIR="$(prefix_of ogg)/include" -DOGG_LIBRARY="$(prefix_of ogg)/lib/libogg.a"
}

# With zlib, whose copy inside FreeType would clash with it.
build_freetype() {
  cmake_install "$@" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$(prefix_of zlib)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_zip() {
  # shellcheck disable=SC2046
  cmake_install "$@" -DZLIB_ROOT="$(prefix_of zlib)" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    $(type_sizes INT8_T_LIBZIP:1 UINT8_T_LIBZIP:1 INT16_T_LIBZIP:2 UINT16_T_LIBZIP:2 INT32_T_LIBZIP:4 \
      UINT32_T_LIBZIP:4 INT64_T_LIBZIP:8 UINT64_T_LIBZIP:8 SHORT_LIBZIP:2 INT_LIBZIP:4 LONG_LIBZIP:4 LONG_LONG_LIBZIP:8 \
      SIZEOF_OFF_T:8 SIZEOF_SIZE_T:4)
}

# Debian's source comes without its configure script, which autoreconf makes.
build_sodium() {
  (cd "$1" && autoreconf -fi >/dev/null 2>&1 &&
    CFLAGS=-O2 emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$2" --disable-shared \
      --enable-static --disable-asm --disable-ssp --without-pthreads >/dev/null &&
    emmake make -j "$jobs" install >/dev/null)
}

# The desktop's Bullet is built with doubles, and the physics code expects them.
build_bullet() {
  cmake_install "$@" -DUSE_DOUBLE_PRECISION=ON -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
}

build_recast() {
  cmake_install "$@" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
}

build_sdl2() {
  cmake_install "$@" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

# PNG and SVG with the library's own decoders, so that no image library joins them.
build_sdl2_image() {
  cmake_install "$@" -DSDL2_DIR="$(prefix_of sdl2)/lib/cmake/SDL2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
}

# The unpacked source being built, which goes when the script ends, built or not.
work=
trap 'rm -rf "$work"' EXIT

build_library() {  # build_library NAME PACKAGE STEP
  local name=$1 source version prefix
  read -r source version < <(dpkg-query -W -f '${source:Package} ${source:Version}\n' "$2")
  prefix=$cache/$name-${version#*:}
  prefixes+=("$prefix")
  [[ -f $prefix/.built ]] && return
  echo "web_libraries: building $name $version from Debian's source"
  rm -rf "$prefix"
  work=$(mktemp -d "$cache/source-$name.XXXXXX")
  fetch_source "$source" "$version" "$work"
  "$3" "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)" "$prefix"
  rm -rf "$work"
  work=
  touch "$prefix/.built"
}

mkdir -p "$cache"
for entry in "${libraries[@]}"; do
  # shellcheck disable=SC2086
  build_library $entry
done

{
  echo "# Written by scripts/web_libraries.sh: the folders of the libraries built for the browser."
  echo "set(WINDUP_WEB_LIBRARIES"
  printf '    "%s"\n' "${prefixes[@]}"
  echo ")"
} >"$cache/libraries.cmake"
echo "web_libraries: ready in $cache"
