#!/usr/bin/env bash
# Plays the browser build (build-web/site, made by ./web) in headless Chromium: puppeteer-core from
# npm drives Debian's /usr/bin/chromium; no browser is downloaded. Screenshots of each screen go to
# build-web/page-test/. Extra arguments go to play.mjs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work="$root/build-web/page-test"
mkdir -p "$work"
cp "$root/tests/web/package.json" "$work/"
export PUPPETEER_SKIP_DOWNLOAD=1
if ! command -v npm >/dev/null 2>&1 || [[ ! -x /usr/bin/chromium ]]; then
  echo "page test: needs npm and Debian's chromium (./web installs chromium)" >&2
  exit 1
fi
if [[ ! -d "$work/node_modules/puppeteer-core" ]]; then
  npm install --prefix "$work" --no-audit --no-fund --loglevel=error
fi
exec node "$root/tests/web/play.mjs" --site "$root/build-web/site" --out "$work" --modules "$work/node_modules" "$@"
