#!/usr/bin/env bash
# Lays out the browser build's site: our page, the program, one package of the assets the first
# screen needs, and the large assets (level and pack pictures, the music) as plain files that the
# page fetches when the game first asks for them (deferred.js lists them). Sourced by ./web.
set -euo pipefail

# Asset files fetched on demand, as shell patterns on their path in the asset folder.
quilvane_web_deferred_patterns=('level/*' 'packs/*/[0-9]*.jpg' 'sounds/music.*')

quilvane_web_is_deferred() {
  local file=$1 pattern
  for pattern in "${quilvane_web_deferred_patterns[@]}"; do
    # shellcheck disable=SC2053  # the pattern is meant to match
    if [[ "$file" == $pattern ]]; then
      return 0
    fi
  done
  return 1
}

quilvane_web_site() {
  local root=$1 build=$2 site=$3
  local stage="$site.stage"
  rm -rf "$stage" "$site"
  mkdir -p "$stage" "$site/assets"

  # The asset folder as the program sees it: the generated files over the hand-written art.
  cp -r "$root/assets/." "$stage/"
  cp -r "$build/assets/." "$stage/"
  rm -f "$stage/.assetgen-stamp"
  rm -rf "$stage/icon"  # the desktop install's icon, which the program never loads

  local file deferred="$site/deferred.js" first=1
  printf 'Module.quilvaneDeferred = {' >"$deferred"
  while IFS= read -r file; do
    file=${file#./}
    if quilvane_web_is_deferred "$file"; then
      mkdir -p "$site/assets/$(dirname "$file")"
      mv "$stage/$file" "$site/assets/$file"
      [[ $first -eq 1 ]] || printf ',' >>"$deferred"
      first=0
      printf '\n  "%s": "%s"' "${file%.*}" "$file" >>"$deferred"
    fi
  done < <(cd "$stage" && find . -type f | sort)
  printf '\n};\n' >>"$deferred"

  python3 /usr/share/emscripten/tools/file_packager.py "$site/quilvane-assets.data" --preload "$stage@/assets" \
    --js-output="$site/quilvane-assets.js" --no-node --lz4 >/dev/null
  rm -rf "$stage"
  cp "$build/quilvane.js" "$build/quilvane.wasm" "$site/"
  cp "$root/tools/web/index.html" "$site/"
  quilvane_web_report_sizes "$site"
}

# What a first visit downloads before the first frame, as served and gzipped.
quilvane_web_report_sizes() {
  local site=$1 file plain=0 packed=0
  for file in index.html deferred.js quilvane-assets.js quilvane-assets.data quilvane.js quilvane.wasm; do
    plain=$((plain + $(stat -c %s "$site/$file")))
    packed=$((packed + $(gzip -9 -c "$site/$file" | wc -c)))
  done
  echo "web: first download $plain bytes ($packed gzipped); $(du -sb "$site/assets" | cut -f1) bytes fetched as needed" >&2
}
