#!/usr/bin/env bash
# Builds SDL2, freetype, SDL2_image, SDL2_ttf and SDL2_mixer from Debian's source packages with
# Emscripten, static, into one prefix (build-web/prefix), once: a library whose stamp file exists is
# not built again. Sourced by ./web.
set -euo pipefail

# Debian's source packages, in the order they are built (the later ones link the earlier).
quilvane_web_library_sources=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer)

quilvane_web_source_dir() {
  local src=$1 package=$2 dir
  # apt-get source unpacks each into PACKAGE-VERSION.
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | sort | tail -n 1)
  printf '%s\n' "$dir"
}

# apt-get source needs deb-src lines: the same archive as the binary packages.
quilvane_web_enable_sources() {
  if grep -rqsE '^(Types: *deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  local -a asroot=()
  [[ "$(id -u)" -eq 0 ]] || asroot=(sudo)
  echo "web: adding deb-src lines for Debian's source packages" >&2
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${asroot[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

quilvane_web_fetch_sources() {
  local src=$1 package missing=()
  mkdir -p "$src"
  for package in "${quilvane_web_library_sources[@]}"; do
    if [[ -z "$(quilvane_web_source_dir "$src" "$package")" ]]; then
      missing+=("$package")
    fi
  done
  if [[ ${#missing[@]} -eq 0 ]]; then
    return 0
  fi
  quilvane_web_enable_sources
  echo "web: fetching the source packages ${missing[*]}" >&2
  (cd "$src" && apt-get source -q "${missing[@]}" </dev/null)
}

# Static libraries install no .pc files; the game's pkg_check_modules finds them by these.
quilvane_web_write_pc() {
  local prefix=$1 name=$2 lib=$3 requires=$4
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built with Emscripten
Version: 2
Requires: $requires
Cflags: -I\${includedir}/SDL2
Libs: \${libdir}/$lib
EOF
}

quilvane_web_build_library() {
  local prefix=$1 source=$2 build=$3 stamp=$4
  shift 4
  if [[ -f "$stamp" ]]; then
    return 0
  fi
  echo "web: building $(basename "$source")" >&2
  rm -rf "$build"
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; return 1; }
  cmake --build "$build" -j"$(quilvane_jobs)" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
  touch "$stamp"
}

quilvane_web_libraries() {
  local web=$1
  local src="$web/src" prefix="$web/prefix" libs="$web/libs"
  quilvane_web_fetch_sources "$src"
  mkdir -p "$prefix/include" "$libs"

  quilvane_web_build_library "$prefix" "$(quilvane_web_source_dir "$src" libsdl2)" "$libs/sdl2" "$libs/sdl2.done" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  quilvane_web_build_library "$prefix" "$(quilvane_web_source_dir "$src" freetype)" "$libs/freetype" "$libs/freetype.done" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  quilvane_web_build_library "$prefix" "$(quilvane_web_source_dir "$src" libsdl2-image)" "$libs/sdl2-image" "$libs/sdl2-image.done" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
  quilvane_web_build_library "$prefix" "$(quilvane_web_source_dir "$src" libsdl2-ttf)" "$libs/sdl2-ttf" "$libs/sdl2-ttf.done" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  quilvane_web_build_library "$prefix" "$(quilvane_web_source_dir "$src" libsdl2-mixer)" "$libs/sdl2-mixer" "$libs/sdl2-mixer.done" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF

  # nlohmann-json is header-only; /usr/include lies outside Emscripten's sysroot.
  if [[ ! -d "$prefix/include/nlohmann" ]]; then
    cp -r /usr/include/nlohmann "$prefix/include/"
    mkdir -p "$prefix/share/cmake"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  fi
  # emcc reads -lSDL2 and friends as its own ports, which Debian's frozen cache does not hold.
  sed -i 's|^Libs:.*|Libs: ${libdir}/libSDL2.a -lm|' "$prefix/lib/pkgconfig/sdl2.pc"
  sed -i 's|^Libs:.*|Libs: ${libdir}/libfreetype.a|' "$prefix/lib/pkgconfig/freetype2.pc"
  quilvane_web_write_pc "$prefix" SDL2_image libSDL2_image.a sdl2
  quilvane_web_write_pc "$prefix" SDL2_ttf libSDL2_ttf.a "sdl2 freetype2"
  quilvane_web_write_pc "$prefix" SDL2_mixer libSDL2_mixer.a sdl2
}
