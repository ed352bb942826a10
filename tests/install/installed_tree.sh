#!/usr/bin/env bash
# Checks of the installed tree, run by ctest: "install" puts the build into a temporary prefix
# outside the source tree and records where; each check then reads that prefix; "remove" deletes it.
# usage: installed_tree.sh CHECK BUILD_DIR STATE_FILE
set -euo pipefail

check=$1
build=$2
state=$3
app_id=com.quilvane.Quilvane

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix_root() {
  [[ -s "$state" ]] || fail "no installed tree recorded in $state (the install step did not run)"
  cat "$state"
}

# The options a usage text names, one per line, sorted.
usage_options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }

# The option names of the man page's OPTIONS list (the line after each .TP), unescaped.
man_options() {
  awk '/^\.SH OPTIONS/ {inside = 1; next} /^\.SH/ {inside = 0} inside && after_tp {print $1} {after_tp = inside && $0 == ".TP"}' "$1" |
    sed -e 's/\\f[BIR]//g' -e 's/\\-/-/g' | sort -u
}

# A PNG's width, height and colour type (6: RGBA) from its header.
png_header() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N10 "$1" | tr -s ' \n' ' ')
  read -r w1 w2 w3 w4 h1 h2 h3 h4 _depth colour <<<"$bytes"
  echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4)) $(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4)) $colour"
}

# Plays the installed program headless with the autoplayer for 20 s and checks that it left level 1.
plays_from() {
  local bin=$1 data=$2
  (cd / && "$bin" --headless --autoplay --run-for 20 --seed 3 --data-dir "$data") >"$data/log.txt" 2>&1 ||
    { cat "$data/log.txt" >&2; fail "$bin exited with status $?"; }
  grep -Eq '"Level": *([2-9]|[1-9][0-9])' "$data/settings.json" ||
    { cat "$data/settings.json" >&2; fail "$bin played 20 s without finishing level 1"; }
}

case "$check" in
  install)
    root=$(mktemp -d "${TMPDIR:-/tmp}/quilvane-install.XXXXXX")
    echo "$root" >"$state"
    "${CMAKE:-cmake}" --install "$build" --prefix "$root/prefix" >"$root/install.log" || { cat "$root/install.log" >&2; exit 1; }
    ;;
  remove)
    if [[ -s "$state" ]]; then
      rm -rf -- "$(cat "$state")"
      rm -f -- "$state"
    fi
    ;;
  layout)
    p=$(prefix_root)/prefix
    for file in bin/quilvane bin/quilvane-server share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
      share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/quilvane.6 \
      share/quilvane/ui/cell.svg share/quilvane/fonts/DejaVuSans.ttf share/quilvane/sounds share/quilvane/level; do
      [[ -e "$p/$file" ]] || fail "$file is not installed"
    done
    [[ -x "$p/bin/quilvane" ]] || fail "bin/quilvane is not executable"
    "$p/bin/quilvane-server" --version | grep -q '^quilvane-server ' || fail "the installed quilvane-server does not run"
    if find "$p" -name '.assetgen-stamp' -o -name '.tmp-*' | grep -q .; then fail "build leftovers installed"; fi
    ;;
  icons)
    p=$(prefix_root)/prefix
    for size in 48 64 128 256 512; do
      png=$p/share/icons/hicolor/${size}x${size}/apps/$app_id.png
      [[ -f "$png" ]] || fail "no ${size}x${size} icon"
      [[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "$png is not a PNG"
      [[ "$(png_header "$png")" == "$size $size 6" ]] || fail "$png is $(png_header "$png") (width height colour type), not $size $size 6"
    done
    ;;
  desktop-entry)
    desktop-file-validate "$(prefix_root)/prefix/share/applications/$app_id.desktop"
    ;;
  metainfo)
    appstreamcli validate --no-net "$(prefix_root)/prefix/share/metainfo/$app_id.metainfo.xml"
    ;;
  man-page)
    p=$(prefix_root)/prefix
    page=$p/share/man/man6/quilvane.6
    from_usage=$("$p/bin/quilvane" --help | usage_options)
    from_page=$(man_options "$page")
    [[ $(wc -l <<<"$from_usage") -ge 10 ]] || fail "the usage names too few options: $from_usage"
    [[ "$from_usage" == "$from_page" ]] ||
      fail "the man page's options differ from the usage text's: $(diff <(echo "$from_usage") <(echo "$from_page") | tr '\n' ' ')"
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [[ -z "$warnings" ]] || fail "groff: $warnings"
    ;;
  plays)
    root=$(prefix_root)
    mkdir -p "$root/data-plays"
    plays_from "$root/prefix/bin/quilvane" "$root/data-plays"
    ;;
  moved)
    # The tree moved to another prefix still plays; with a piece of its UI art gone it stops with
    # status 1 and names the missing file in its own prefix, rather than using the build's copy.
    root=$(prefix_root)
    cp -a "$root/prefix" "$root/moved"
    mkdir -p "$root/data-moved" "$root/data-broken"
    plays_from "$root/moved/bin/quilvane" "$root/data-moved"
    rm "$root/moved/share/quilvane/ui/cell.svg"
    status=0
    (cd / && "$root/moved/bin/quilvane" --headless --run-for 1 --data-dir "$root/data-broken") 2>"$root/broken.txt" || status=$?
    [[ $status -eq 1 ]] || fail "an install without ui/cell.svg exited with status $status, not 1"
    grep -qF "$root/moved/share/quilvane" "$root/broken.txt" ||
      fail "the missing art's path is not named: $(cat "$root/broken.txt")"
    rm -rf "$root/moved/share/quilvane"
    status=0
    (cd / && "$root/moved/bin/quilvane" --headless --run-for 1 --data-dir "$root/data-broken") 2>"$root/broken.txt" || status=$?
    [[ $status -eq 1 ]] || fail "an install without its asset folder exited with status $status, not 1"
    grep -qF "asset folder (looked for $root/moved/share/quilvane)" "$root/broken.txt" ||
      fail "the missing asset folder is not named: $(cat "$root/broken.txt")"
    ;;
  package)
    # cpack -G DEB: the package holds the tree under /usr, depends on the Debian package of every
    # library the game and the server link, and the game unpacked from it plays.
    root=$(prefix_root)
    (cd "$root" && "${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$root/package") >"$root/cpack.log" 2>&1 ||
      { cat "$root/cpack.log" >&2; fail "cpack failed"; }
    deb=$(find "$root/package" -maxdepth 1 -name 'quilvane_*.deb')
    [[ -f "$deb" ]] || fail "no quilvane_*.deb in $root/package"
    depends=$(dpkg-deb -f "$deb" Depends)
    depended=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$depends")
    for program in "$build/quilvane" "$build/quilvane-server"; do
      for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$program" | awk -v lib="$library" '$1 == lib {print $3}')
        owner=$( (dpkg -S "$path" || dpkg -S "$(realpath "$path")") 2>/dev/null | head -1 | cut -d: -f1)
        [[ -n "$owner" ]] || fail "no Debian package owns $library ($path)"
        grep -qxF "$owner" <<<"$depended" || fail "the package does not depend on $owner (for $library of $program): $depends"
      done
    done
    contents=$(dpkg-deb -c "$deb")
    for file in ./usr/bin/quilvane ./usr/bin/quilvane-server ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
      ./usr/share/icons/hicolor/512x512/apps/$app_id.png ./usr/share/man/man6/quilvane.6 ./usr/share/quilvane/ui/cell.svg; do
      grep -qF " $file" <<<"$contents" || fail "$file is not in the package"
    done
    dpkg-deb -x "$deb" "$root/unpacked"
    mkdir -p "$root/data-package"
    plays_from "$root/unpacked/usr/bin/quilvane" "$root/data-package"
    ;;
  *)
    fail "unknown check $check"
    ;;
esac
