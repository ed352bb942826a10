#!/usr/bin/env bash
# Lays out the browser build's site: our page, the program, one package of the assets the first
# screen needs (with the fonts cut down to the characters the game needs), and the other assets
# (pictures, heads, the music, the versus sounds) as plain files that the page fetches when the
# game first asks for them (deferred.js lists them). The program's files are named after their
# content, so a browser keeps them for good; the service worker and the web app manifest let the
# game be installed and played offline; every large file gets a .br and a .gz beside it, for any
# static host to serve. Sourced by ./web.
set -euo pipefail

# Asset files fetched on demand, as shell patterns on their path in the asset folder.
quilvane_web_deferred_patterns=('level/*' 'packs/*/[0-9]*.jpg' 'sounds/music.*' 'heads/*' 'sounds/win.*' 'sounds/fail.*')
# Of those, the ones the page asks for right after the first frame, since the next screens show
# them (the versus profile and matchmaking).
quilvane_web_soon_patterns=('heads/*' 'sounds/win.*' 'sounds/fail.*')
# The program's files, named after their content in the site; the names given are listed in
# quilvane_web_named.
quilvane_web_hashed=(deferred.js quilvane-assets.js quilvane-assets.data quilvane.js quilvane.wasm)
quilvane_web_named=()
# The page's colours, as in index.html and the manifest.
quilvane_web_theme='#2c6fb7'
# The characters the fonts keep, beside every one the game's own texts use: what players type in
# names (the Latin scripts), and punctuation and currency signs.
quilvane_web_font_characters='U+0020-007E,U+00A0-024F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2122'
# Files the page downloads that brotli and gzip make smaller (pictures and Ogg are packed already).
quilvane_web_compressible='\.(html|js|wasm|data|webmanifest|json|svg|wav|ttf)$'

quilvane_web_matches() {
  local file=$1 pattern
  shift
  for pattern in "$@"; do
    # shellcheck disable=SC2053  # the pattern is meant to match
    if [[ "$file" == $pattern ]]; then
      return 0
    fi
  done
  return 1
}

# The DejaVu fonts with only the glyphs of the characters above and of those in the game's
# sources; the kerning table SDL_ttf reads is kept, the tables it never reads are dropped.
quilvane_web_subset_fonts() {
  local root=$1 fonts=$2 texts font
  texts=$(mktemp)
  find "$root/game" "$root/engine" -name '*.cpp' -o -name '*.h' | sort | xargs cat >"$texts"
  for font in "$fonts"/*.ttf; do
    pyftsubset "$font" --unicodes="$quilvane_web_font_characters" --text-file="$texts" --legacy-kern \
      --drop-tables+=GSUB,GPOS,MATH,FFTM --output-file="$font.subset"
    mv "$font.subset" "$font"
  done
  rm -f "$texts"
}

# Moves the deferred files out of the package's folder into the site and lists them.
quilvane_web_defer() {
  local stage=$1 site=$2
  local file deferred="$site/deferred.js" first=1 soon=()
  printf 'Module.quilvaneDeferred = {' >"$deferred"
  while IFS= read -r file; do
    file=${file#./}
    if quilvane_web_matches "$file" "${quilvane_web_deferred_patterns[@]}"; then
      mkdir -p "$site/assets/$(dirname "$file")"
      mv "$stage/$file" "$site/assets/$file"
      [[ $first -eq 1 ]] || printf ',' >>"$deferred"
      first=0
      printf '\n  "%s": "%s"' "${file%.*}" "$file" >>"$deferred"
      if quilvane_web_matches "$file" "${quilvane_web_soon_patterns[@]}"; then
        soon+=("\"${file%.*}\"")
      fi
    fi
  done < <(cd "$stage" && find . -type f | sort)
  printf '\n};\n' >>"$deferred"
  local IFS=,
  printf 'Module.quilvaneSoon = [%s];\n' "${soon[*]}" >>"$deferred"
}

# The home screen's icons from the game's own: plain at 192 and 512 px, and maskable.
quilvane_web_icons() {
  local root=$1 host=$2 site=$3
  local work="$site.icons" size
  mkdir -p "$work" "$site/icons"
  python3 "$root/tools/web/maskable-icon.py" "$root/assets/icon/quilvane.svg" "$quilvane_web_theme" "$work/maskable.svg"
  "$host/tools/iconrender/iconrender" --svg "$root/assets/icon/quilvane.svg" --out "$work" --name plain 192 512
  "$host/tools/iconrender/iconrender" --svg "$work/maskable.svg" --out "$work" --name maskable 192 512
  for size in 192 512; do
    mv "$work/${size}x$size/apps/plain.png" "$site/icons/quilvane-$size.png"
    mv "$work/${size}x$size/apps/maskable.png" "$site/icons/quilvane-maskable-$size.png"
  done
  rm -rf "$work"
}

# Renames each of the program's files after its content, then writes the page's map of them,
# and the service worker with the build's name and the first screen's files.
quilvane_web_name_by_content() {
  local root=$1 site=$2
  local file hash named map='' build first_screen=''
  quilvane_web_named=()
  for file in "${quilvane_web_hashed[@]}"; do
    hash=$(sha256sum "$site/$file" | cut -c1-12)
    named="${file%.*}.$hash.${file##*.}"
    mv "$site/$file" "$site/$named"
    quilvane_web_named+=("$named")
    map+="${map:+, }\"$file\": \"$named\""
    first_screen+="\"$named\", "
  done
  sed "s|@FILES@|{ $map }|" "$root/tools/web/index.html" >"$site/index.html"
  cp "$root/tools/web/manifest.webmanifest" "$site/"
  first_screen+='"./", "manifest.webmanifest", "icons/quilvane-192.png", "icons/quilvane-512.png"'
  # The build's name: every file of the site but the worker, so any change makes a new version.
  build=$(cd "$site" && find . -type f | sort | xargs sha256sum | sha256sum | cut -c1-16)
  sed -e "s|@BUILD@|$build|" -e "s|@FIRST_SCREEN@|[$first_screen]|" "$root/tools/web/service-worker.js" \
    >"$site/service-worker.js"
}

# Writes FILE.br and FILE.gz beside each large compressible file (a static host serves them as
# they are; ./web --serve picks the one the browser accepts).
quilvane_web_compress() {
  local site=$1
  (cd "$site" && find . -type f -size +1k | grep -E "$quilvane_web_compressible" | sort) |
    xargs -P "$(quilvane_jobs)" -I{} sh -c 'brotli -q 11 -f -k "$1" && gzip -9 -n -f -k "$1"' sh "$site/{}"
}

quilvane_web_site() {
  local root=$1 build=$2 site=$3 host=$4
  local stage="$site.stage"
  rm -rf "$stage" "$site"
  mkdir -p "$stage" "$site/assets"

  # The asset folder as the program sees it: the generated files over the hand-written art.
  cp -r "$root/assets/." "$stage/"
  cp -r "$build/assets/." "$stage/"
  rm -f "$stage/.assetgen-stamp"
  rm -rf "$stage/icon"  # the desktop install's icon, which the program never loads
  quilvane_web_subset_fonts "$root" "$stage/fonts"
  quilvane_web_defer "$stage" "$site"

  # Not compressed inside: the server's brotli does better over the whole package.
  python3 /usr/share/emscripten/tools/file_packager.py "$site/quilvane-assets.data" --preload "$stage@/assets" \
    --js-output="$site/quilvane-assets.js" --no-node >/dev/null
  rm -rf "$stage"
  cp "$build/quilvane.js" "$build/quilvane.wasm" "$site/"
  quilvane_web_icons "$root" "$host" "$site"
  quilvane_web_name_by_content "$root" "$site"
  quilvane_web_compress "$site"
  quilvane_web_report_sizes "$site"
}

# What a first visit downloads before the first frame, plain and as brotli sends it.
quilvane_web_report_sizes() {
  local site=$1 file plain=0 packed=0
  for file in index.html "${quilvane_web_named[@]}"; do
    plain=$((plain + $(stat -c %s "$site/$file")))
    packed=$((packed + $(stat -c %s "$site/$file.br")))
  done
  echo "web: first download $plain bytes ($packed with brotli); $(du -sb --exclude='*.br' --exclude='*.gz' "$site/assets" | cut -f1) bytes fetched as needed" >&2
}
