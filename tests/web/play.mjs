// The browser build played in headless Chromium: opens the page, waits for the first frame, types
// the versus profile's name through the keyboard a touch brings up, plays the tutorial with real
// pointer events on the canvas (touch taps, mouse drags), reloads the page and checks that the
// progress is still there. Where to tap or drag comes from the game's own
// autoplayer (quilvane_next_move); the events are the browser's. Prints the first-frame time, the
// frame rate and what was downloaded before the first frame; exits non-zero on a failure.
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const options = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, arg, k, all) => (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[k + 1]]] : pairs), []));
const require = createRequire(path.join(path.resolve(options.modules), 'index.js'));
const puppeteer = require('puppeteer-core');

const kSettings = '/libsdl/Quilvane/Quilvane/settings.json';
const kFirstFrameSeconds = 90;
const kFirstDownloadBytes = 5e6;
const kTutorialSeconds = 240;
const kMimeTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
                     '.jpg': 'image/jpeg', '.png': 'image/png', '.wav': 'audio/wav' };

function fail(message) {
  console.error('page test: FAILED: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

// The site, served on 127.0.0.1 only, from a port the system picks.
function serve(site) {
  const root = path.resolve(site);
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kMimeTypes[path.extname(file)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function waitForFirstFrame(page) {
  await page.waitForFunction('window.quilvaneFirstFrameMs !== undefined || document.getElementById("bar").style.display === "none"',
                             { timeout: kFirstFrameSeconds * 1000 });
  const state = await page.evaluate(() => ({ ms: window.quilvaneFirstFrameMs, message: document.getElementById('message').textContent }));
  if (state.ms === undefined) fail('the page showed "' + state.message + '" instead of the game');
  return state.ms;
}

async function settings(page) {
  return page.evaluate((file) => {
    try {
      return JSON.parse(Module.FS.readFile(file, { encoding: 'utf8' }));
    } catch (e) {
      return {};
    }
  }, kSettings);
}

// The canvas's pixels to the page's coordinates.
async function pagePoint(page, x, y) {
  return page.evaluate((px, py) => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { x: box.left + px * box.width / canvas.width, y: box.top + py * box.height / canvas.height };
  }, x, y);
}

async function nextMove(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('quilvane_next_move', 'string', [], [])));
}

async function tapObject(page, root, name) {
  const place = JSON.parse(await page.evaluate((r, n) => Module.ccall('quilvane_locate', 'string', ['string', 'string'], [r, n]), root, name));
  if (place.kind !== 'object') fail(`no ${name} shown under ${root}`);
  const at = await pagePoint(page, place.x, place.y);
  await page.touchscreen.tap(at.x, at.y);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function makeMove(page, move) {
  if (move.kind === 'tap') {
    const at = await pagePoint(page, move.x, move.y);
    await page.touchscreen.tap(at.x, at.y);
  } else if (move.kind === 'drag') {
    const from = await pagePoint(page, move.x, move.y);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await sleep(100);  // the press lifts the piece; where it must go is known after that
    const drop = JSON.parse(await page.evaluate(() => Module.ccall('quilvane_drop_point', 'string', [], [])));
    if (drop.kind !== 'drop') {
      await page.mouse.up();
      return;
    }
    const to = await pagePoint(page, drop.x, drop.y);
    await page.mouse.move(from.x + (to.x - from.x) * 0.3, from.y + (to.y - from.y) * 0.3, { steps: 6 });
    await page.mouse.move(to.x, to.y, { steps: 14 });
    await page.mouse.up();
  }
}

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
      const bytes = entry.encodedBodySize || entry.transferSize || 0;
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

async function main() {
  const server = await serve(options.site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(path.join(tmpdir(), 'quilvane-page-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--window-size=450,800',
           '--autoplay-policy=user-gesture-required'],
    // A phone's screen: twice as many pixels as CSS pixels, unless --device-scale says otherwise.
    defaultViewport: { width: 450, height: 800, deviceScaleFactor: Number(options['device-scale'] || 2), hasTouch: true, isMobile: true },
  });
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('console', (message) => {
      const text = message.text();
      if (/abort|exception|RuntimeError|cannot fetch/i.test(text)) problems.push(text);
      if (options.verbose) console.log('page: ' + text);
    });
    page.on('pageerror', (error) => problems.push(String(error)));

    await page.goto(url);
    const firstFrameMs = await waitForFirstFrame(page);
    const download = await downloadedBeforeFirstFrame(page);
    console.log(`page test: first frame ${Math.round(firstFrameMs)} ms after navigation; ` +
                `${download.files} files, ${(download.bytes / 1e6).toFixed(2)} MB downloaded for it ` +
                `(${(download.onDemandBytes / 1e6).toFixed(2)} MB asked for on demand by then)`);
    // The first visit on a phone's connection: the level pictures and the music come later.
    if (download.bytes > kFirstDownloadBytes) fail(`the first frame waited for ${download.bytes} bytes, over ${kFirstDownloadBytes}`);
    await sleep(1500);
    await page.screenshot({ path: path.join(options.out, 'home.png') });
    // SDL's audio in a page is a Web Audio context, made when the game opens its sound device.
    if (!(await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext)))) fail('the game opened no sound device');
    console.log(`page test: home screen at ${(await frameRate(page, 2)).toFixed(1)} frames/s`);

    // The versus profile's name, typed with the keyboard a touch brings up, then the panel closed.
    await tapObject(page, 'HomeUI', 'btn_pk');
    await sleep(1200);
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
    let move = { kind: 'wait' };
    for (let k = 0; k < 60 && move.kind !== 'drag'; ++k) {
      move = await nextMove(page);
      if (move.kind === 'tap') await makeMove(page, move);
      await sleep(move.kind === 'tap' ? 700 : 250);
    }
    if (move.kind !== 'drag') fail('the level after the tutorial did not open');
    await page.screenshot({ path: path.join(options.out, 'level.png') });
    if (problems.length) fail('the page reported: ' + problems.join(' | '));
    console.log('page test: passed');
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  if (!process.exitCode) console.error('page test: FAILED: ' + (error && error.stack || error));
  process.exitCode = 1;
});
