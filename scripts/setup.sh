#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quilvane need, skipping those
# already installed (apt-get update runs only when something is missing). Sourced or run by ./run and ./test.
set -euo pipefail

QUILVANE_PACKAGES=(
  cmake g++ pkg-config make ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # Level pictures are decoded at the size they are shown at with libjpeg-turbo.
  libjpeg-dev
  # Pictures from outside the game are decoded within a budget with libpng and libjpeg-turbo.
  libpng-dev
  nlohmann-json3-dev fonts-dejavu-core tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  # The build encodes the music as Ogg Vorbis (libvorbisenc); the tests decode it (libvorbisfile).
  libvorbis-dev
  # SDL's offscreen video driver renders through EGL on Mesa's llvmpipe: glvnd's libEGL and
  # libGL, Mesa's EGL vendor library, the DRI drivers (swrast), and libGLES for the GLES renderer.
  libegl1 libegl-mesa0 libgl1 libgles2 libgl1-mesa-dri
  # The tests of the installed tree validate its desktop entry and AppStream metainfo and
  # check its man page with groff.
  desktop-file-utils appstream groff-base
  # One test plays the program in a real window, on a virtual X server.
  xvfb
  # The browser build's development server, tested here too.
  python3
  # quilvane-server: WebSockets on Boost.Beast/Asio, TLS with OpenSSL, the shared player base in
  # Redis (hiredis); its tests start a Redis server of their own and make a certificate with openssl.
  libboost-dev libssl-dev libhiredis-dev redis-server openssl
)

# What ./web adds: the compiler and the browser the page test plays in; brotli and gzip write the
# site's compressed files, fonttools cuts the fonts down to the characters the game needs.
QUILVANE_WEB_PACKAGES=(emscripten chromium python3 brotli gzip fonttools)

quilvane_missing_packages() {
  local package status
  for package in "${QUILVANE_PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "installed" ]]; then
      printf '%s\n' "$package"
    fi
  done
}

quilvane_setup() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: dpkg-query not found; this script expects Debian 12. Install by hand: ${QUILVANE_PACKAGES[*]}" >&2
    return 1
  fi
  local missing
  mapfile -t missing < <(quilvane_missing_packages)
  if [[ ${#missing[@]} -eq 0 ]]; then
    return 0
  fi
  echo "setup: installing ${missing[*]}" >&2
  local -a asroot=()
  if [[ "$(id -u)" -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup: not root and sudo is missing; install as root: apt-get install ${missing[*]}" >&2
      return 1
    fi
    asroot=(sudo)
  fi
  quilvane_apt_get "${asroot[@]}" update -q
  quilvane_apt_get "${asroot[@]}" install -y -q "${missing[@]}"
}

# How long setup waits for another apt-get or dpkg (an unattended upgrade, say) to let go of the
# package manager's lock before it gives up, and how long it pauses between tries.
QUILVANE_APT_LOCK_SECONDS=${QUILVANE_APT_LOCK_SECONDS:-300}
QUILVANE_APT_RETRY_SECONDS=${QUILVANE_APT_RETRY_SECONDS:-5}

# Runs apt-get with these arguments (after sudo, when the first one is sudo), waiting while the
# package manager is busy: for dpkg's lock through apt's own timeout, for the other locks (the
# package lists', which that timeout does not cover) by trying again. Says so once when it starts
# waiting, and fails with one clear line when the wait is over.
quilvane_apt_get() {
  local -a asroot=()
  if [[ "${1:-}" == sudo ]]; then
    asroot=(sudo)
    shift
  fi
  local deadline=$((SECONDS + QUILVANE_APT_LOCK_SECONDS)) timeout=0 status errors
  errors=$(mktemp)
  while :; do
    status=0
    "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$timeout" "$@" </dev/null \
      2>"$errors" || status=$?
    # A try that failed for the lock is told once below, not at every try.
    if [[ $status -eq 0 ]] || ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire' "$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return "$status"
    fi
    if ((SECONDS >= deadline)); then
      cat "$errors" >&2
      rm -f "$errors"
      echo "setup: the package manager stayed busy for ${QUILVANE_APT_LOCK_SECONDS} s (another apt-get or dpkg holds its lock); try again once it is done" >&2
      return 1
    fi
    if [[ $timeout -eq 0 ]]; then
      echo "setup: the package manager is busy (another apt-get or dpkg holds its lock); waiting up to ${QUILVANE_APT_LOCK_SECONDS} s" >&2
    else
      sleep "$QUILVANE_APT_RETRY_SECONDS"
    fi
    timeout=$((deadline > SECONDS ? deadline - SECONDS : 1))
  done
}

# Configures build/ in Release when it is new or when a -DNAME=VALUE argument differs from its
# cache; otherwise leaves it alone (cmake --build re-runs cmake itself when a CMakeLists changes),
# so that a second run only checks what is out of date. A new folder uses Ninja.
quilvane_configure() {
  local root=$1
  shift
  local cache="$root/build/CMakeCache.txt"
  local -a generator=()
  if [[ -f "$cache" ]]; then
    local setting name value up_to_date=1
    # No build files: an earlier configure stopped half-way, so run it again.
    if [[ ! -f "$root/build/build.ninja" && ! -f "$root/build/Makefile" ]]; then
      up_to_date=0
    fi
    for setting in "$@"; do
      name=${setting#-D}
      name=${name%%=*}
      value=${setting#*=}
      if ! grep -qxE "${name}(:[A-Z]+)?=${value}" "$cache"; then
        up_to_date=0
      fi
    done
    if [[ $up_to_date -eq 1 ]]; then
      return 0
    fi
  else
    generator=(-G Ninja)
  fi
  cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
}

quilvane_jobs() {
  nproc 2>/dev/null || echo 2
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  quilvane_setup
fi
