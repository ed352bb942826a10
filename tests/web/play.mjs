// The browser build played in headless Chromium, served by the build's own server: opens the page,
// waits for the first frame, checks what the first screen downloaded (compressed, within budget)
// and how much of the main thread the still home screen takes, types the versus profile's name
// through the keyboard a touch brings up, plays the tutorial with real pointer events on the canvas
// (touch taps, mouse drags), reloads the page and checks that the progress is still there, opens
// the next level, publishes a new version (its service worker must leave no cache of the old one),
// opens the level again, then goes offline (the server stopped too), reloads and plays that level
// to its end from what the service worker kept. Where to tap or drag comes from the game's own autoplayer
// (quilvane_next_move); the events are the browser's. Exits non-zero on a failure.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { startSiteServer } from './site-server.mjs';
import { fail, launchBrowser, loadPuppeteer, makeMove, nextMove, parseOptions, settings, sleep, tapObject,
         waitForFirstFrame } from './page-kit.mjs';

const options = parseOptions(process.argv.slice(2));
const puppeteer = loadPuppeteer(options.modules);

// What the first frame may wait for, as sent over the network (compressed, with the headers).
const kFirstScreenBytes = 1.5e6;
const kTutorialSeconds = 240;
const kLevelSeconds = 300;
const kStillSeconds = 4;

// Display refreshes per second over a while: the page runs one game frame per refresh.
async function frameRate(page, seconds) {
  return page.evaluate((s) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    function tick(now) {
      frames += 1;
      if (now - start < s * 1000) requestAnimationFrame(tick);
      else resolve(frames * 1000 / (now - start));
    }
    requestAnimationFrame(tick);
  }), seconds);
}

// What the first frame waited for, and what the game asked for on demand by then (the music,
// whose fetch starts in the first frame and does not hold it back).
async function downloadedBeforeFirstFrame(page) {
  return page.evaluate(() => {
    const firstFrame = window.quilvaneFirstFrameMs;
    const entries = performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'));
    const sum = { bytes: 0, files: 0, onDemandBytes: 0 };
    for (const entry of entries) {
      if (entry.startTime > firstFrame) continue;
      const bytes = entry.transferSize || 0;
      if (new URL(entry.name).pathname.startsWith('/assets/')) {
        sum.onDemandBytes += bytes;
      } else {
        sum.bytes += bytes;
        sum.files += 1;
      }
    }
    return sum;
  });
}

// The share of one core the page's main thread was busy over a while, by Chromium's own count.
async function mainThreadShare(page, seconds) {
  const before = await page.metrics();
  await sleep(seconds * 1000);
  const after = await page.metrics();
  return (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
}

// The program, the asset package and the page's scripts: compressed, and the program typed so
// that the browser compiles it while it arrives.
function checkServedCompressed(responses) {
  const named = (pattern) => responses.find((response) => pattern.test(new URL(response.url()).pathname));
  for (const [pattern, type] of [[/^\/quilvane\.[0-9a-f]{12}\.wasm$/, 'application/wasm'],
                                 [/^\/quilvane-assets\.[0-9a-f]{12}\.data$/, 'application/octet-stream'],
                                 [/^\/quilvane\.[0-9a-f]{12}\.js$/, 'text/javascript; charset=utf-8']]) {
    const response = named(pattern);
    if (!response) fail('the page fetched no file like ' + pattern);
    const headers = response.headers();
    if (headers['content-type'] !== type) fail(`${response.url()} came as ${headers['content-type']}, not ${type}`);
    if (headers['content-encoding'] !== 'br') fail(`${response.url()} came with encoding ${headers['content-encoding']}, not br`);
    if (!/immutable/.test(headers['cache-control'] || '')) fail(`${response.url()} may not be kept: ${headers['cache-control']}`);
  }
}

// The game's caches in the page's origin.
async function gameCaches(page) {
  return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('quilvane-')));
}

// A new build of the served copy as far as the browser can tell: its service worker names
// another cache. Returns that name.
function publishNewVersion(site) {
  const worker = path.join(site, 'service-worker.js');
  const text = readFileSync(worker, 'utf8');
  const build = /kCachePrefix \+ '([0-9a-f]+)'/.exec(text);
  if (!build) fail('no build name in service-worker.js');
  writeFileSync(worker, text.replace(build[0], `kCachePrefix + '${build[1]}next'`));
  rmSync(worker + '.br', { force: true });
  rmSync(worker + '.gz', { force: true });
  return 'quilvane-' + build[1] + 'next';
}

// Taps what the autoplayer taps (the daily reward's close, the play button) until a level shows.
async function openLevel(page) {
  let move = { kind: 'wait' };
  for (let k = 0; k < 60 && move.kind !== 'drag'; ++k) {
    move = await nextMove(page);
    if (move.kind === 'tap') await makeMove(page, move);
    await sleep(move.kind === 'tap' ? 700 : 250);
  }
  if (move.kind !== 'drag') fail('no level opened');
}

// Drops every piece where the autoplayer would, until the level-complete panel asks for a tap.
async function finishLevel(page) {
  const start = Date.now();
  for (let drops = 0; ;) {
    if (Date.now() - start > kLevelSeconds * 1000) fail('the level was not finished in ' + kLevelSeconds + ' s');
    const move = await nextMove(page);
    if (move.kind === 'tap' && drops > 0) return;
    await makeMove(page, move);
    if (move.kind === 'drag') drops += 1;
    await sleep(move.kind === 'wait' ? 300 : 500);
  }
}

async function main() {
  const profile = mkdtempSync(path.join(tmpdir(), 'quilvane-page-'));
  // A copy, which the test changes into a new version later.
  const site = path.join(profile, 'site');
  cpSync(options.site, site, { recursive: true });
  const server = await startSiteServer(site);
  const url = server.url;
  // A phone's screen, unless --device-scale says otherwise.
  const browser = await launchBrowser(puppeteer, profile, options['device-scale']);
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('console', (message) => {
      const text = message.text();
      if (/abort|exception|RuntimeError|cannot fetch|will not play offline/i.test(text)) problems.push(text);
      if (options.verbose) console.log('page: ' + text);
    });
    page.on('pageerror', (error) => problems.push(String(error)));
    const responses = [];
    page.on('response', (response) => responses.push(response));

    await page.goto(url);
    const firstFrameMs = await waitForFirstFrame(page);
    const download = await downloadedBeforeFirstFrame(page);
    console.log(`page test: first frame ${Math.round(firstFrameMs)} ms after navigation; ` +
                `${download.files} files, ${(download.bytes / 1e6).toFixed(3)} MB transferred for it ` +
                `(${(download.onDemandBytes / 1e6).toFixed(3)} MB asked for on demand by then)`);
    // The first visit on a phone's connection: the level pictures and the music come later.
    if (download.bytes > kFirstScreenBytes) fail(`the first frame waited for ${download.bytes} bytes, over ${kFirstScreenBytes}`);
    checkServedCompressed(responses);
    // The service worker installs after the first frame, and the page is its from then on.
    await page.waitForFunction('navigator.serviceWorker.controller !== null', { timeout: 60000 });
    await sleep(1500);
    await page.screenshot({ path: path.join(options.out, 'home.png') });
    // A figure to watch, not a limit: a busy machine makes every task longer.
    const still = await mainThreadShare(page, kStillSeconds);
    console.log(`page test: the still home screen keeps the main thread ${(100 * still).toFixed(2)} % busy`);

    // The versus profile's name, typed with the keyboard a touch brings up, then the panel closed.
    await tapObject(page, 'HomeUI', 'btn_pk');
    await sleep(1200);
    // SDL's audio in a page is a Web Audio context, made when the game opens its sound device at
    // the first tap, inside it, so that the browser lets it play at once.
    const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    if (sound !== 'running') fail('after the first tap the sound device is ' + (sound || 'not opened'));
    await tapObject(page, 'HomeUI', 'inputName');
    await sleep(600);
    await page.keyboard.type('Tessa', { delay: 40 });
    await page.keyboard.press('Backspace');
    await page.keyboard.type('ter', { delay: 40 });
    await page.keyboard.press('Enter');
    await sleep(600);
    await page.screenshot({ path: path.join(options.out, 'profile.png') });
    if ((await settings(page)).userName !== 'Tesster') fail('the name typed is ' + JSON.stringify((await settings(page)).userName));
    await tapObject(page, 'HomeUI/PanelSelectHead', 'btn_close');
    await sleep(1000);

    const start = Date.now();
    let shotLevel = false, shotComplete = false, dragRate = 0;
    while ((await settings(page)).GUIDE !== 1) {
      if (Date.now() - start > kTutorialSeconds * 1000) fail('the tutorial was not finished in ' + kTutorialSeconds + ' s');
      const move = await nextMove(page);
      if (move.kind === 'drag' && !shotLevel) {
        await page.screenshot({ path: path.join(options.out, 'tutorial.png') });
        shotLevel = true;
        const measuring = frameRate(page, 1);
        await makeMove(page, move);
        dragRate = await measuring;
      } else {
        await makeMove(page, move);
      }
      await sleep(move.kind === 'wait' ? 300 : 700);
    }
    console.log(`page test: tutorial finished in ${((Date.now() - start) / 1000).toFixed(1)} s ` +
                `(${dragRate.toFixed(1)} frames/s while dragging)`);
    // The level-complete panel, once its buttons can be pressed.
    for (let k = 0; k < 40 && !shotComplete; ++k) {
      await sleep(500);
      if ((await nextMove(page)).kind !== 'tap') continue;
      await page.screenshot({ path: path.join(options.out, 'level-complete.png') });
      shotComplete = true;
    }
    if (!shotComplete) fail('no level-complete panel after the tutorial');
    const before = await settings(page);
    await sleep(1500);  // the last save to IndexedDB finishes

    await page.reload();
    const againMs = await waitForFirstFrame(page);
    await sleep(1500);
    await page.screenshot({ path: path.join(options.out, 'after-reload.png') });
    const after = await settings(page);
    console.log(`page test: after the reload (first frame ${Math.round(againMs)} ms): ${JSON.stringify(after)}`);
    if (after.GUIDE !== 1) fail('the finished tutorial was lost on reload');
    for (const key of Object.keys(before))
      if (JSON.stringify(after[key]) !== JSON.stringify(before[key]))
        fail(`the setting ${key} went from ${JSON.stringify(before[key])} to ${JSON.stringify(after[key])} on reload`);

    // The level after the tutorial: its picture is fetched when it is asked for.
    // The daily reward opens by itself now; its close button, then play.
    await openLevel(page);
    await page.screenshot({ path: path.join(options.out, 'level.png') });
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    const level = (await settings(page)).Level ?? 1;  // unset until the first level is won

    // A new version: its worker takes over with a cache of its own and deletes the old one.
    const [oldCache, ...others] = await gameCaches(page);
    if (!oldCache || others.length) fail('the caches before the update: ' + JSON.stringify([oldCache, ...others]));
    const newCache = publishNewVersion(site);
    await page.reload();
    await waitForFirstFrame(page);
    await page.waitForFunction(async (name) => JSON.stringify((await caches.keys()).filter((n) => n.startsWith('quilvane-'))) ===
                                              JSON.stringify([name]), { timeout: 60000 }, newCache);
    const kept = await page.evaluate(async (name) => (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname), newCache);
    if (!kept.includes('/') || !kept.some((file) => file.endsWith('.wasm'))) fail('the new version cached only ' + JSON.stringify(kept));
    console.log(`page test: the new version's cache replaced the old one (${kept.length} files at install)`);
    await openLevel(page);
    await sleep(1500);  // the service worker keeps the picture

    // No network at all: the page, the program and that level's picture come from the worker.
    await page.setOfflineMode(true);
    await server.stop();
    await page.reload();
    const offlineMs = await waitForFirstFrame(page);
    await openLevel(page);
    await page.screenshot({ path: path.join(options.out, 'offline-level.png') });
    await finishLevel(page);
    await sleep(1000);
    await page.screenshot({ path: path.join(options.out, 'offline-complete.png') });
    const reached = (await settings(page)).Level;
    console.log(`page test: offline, first frame ${Math.round(offlineMs)} ms; level ${level} played to its end (now ${reached})`);
    if (!(reached > level)) fail(`the level played offline left the stored level at ${reached} (was ${level})`);
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    console.log('page test: passed');
  } finally {
    await browser.close();
    await server.stop();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  if (!process.exitCode) console.error('page test: FAILED: ' + (error && error.stack || error));
  process.exitCode = 1;
});
