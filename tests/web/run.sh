#!/usr/bin/env bash
# Plays the browser build (build-web/site, made by ./web) in headless Chromium, then one online
# match of the page against the desktop game (build/quilvane and build/quilvane-server, made by
# ./test), then runs Lighthouse on it: puppeteer-core and lighthouse from npm drive Debian's
# /usr/bin/chromium; no browser is downloaded. Screenshots of each screen and Lighthouse's report
# go to build-web/page-test/. Extra arguments go to play.mjs.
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
if [[ ! -d "$work/node_modules/puppeteer-core" || ! -d "$work/node_modules/lighthouse" ]]; then
  npm install --prefix "$work" --no-audit --no-fund --loglevel=error
fi
node "$root/tests/web/play.mjs" --site "$root/build-web/site" --out "$work" --modules "$work/node_modules" "$@"
node "$root/tests/web/versus.mjs" --site "$root/build-web/site" --out "$work" --modules "$work/node_modules" --build "$root/build"
node "$root/tests/web/lighthouse.mjs" --site "$root/build-web/site" --out "$work" --modules "$work/node_modules"
