// What the page tests share: their options, the browser they drive (Debian's Chromium as a phone),
// the first frame, the stored settings, and real pointer input on the canvas where the game's own
// autoplayer would act (quilvane_next_move, quilvane_drop_point, quilvane_locate).
import { createRequire } from 'node:module';
import path from 'node:path';

export function parseOptions(argv) {
  return Object.fromEntries(
    argv.reduce((pairs, arg, k, all) => (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[k + 1]]] : pairs), []));
}

export function loadPuppeteer(modules) {
  return createRequire(path.join(path.resolve(modules), 'index.js'))('puppeteer-core');
}

const kSettings = '/libsdl/Quilvane/Quilvane/settings.json';
const kFirstFrameSeconds = 90;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function fail(message) {
  console.error('page test: FAILED: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

// A phone's screen: twice as many pixels as CSS pixels unless deviceScale says otherwise.
export function launchBrowser(puppeteer, profile, deviceScale) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--window-size=450,800',
           '--autoplay-policy=user-gesture-required'],
    defaultViewport: { width: 450, height: 800, deviceScaleFactor: Number(deviceScale || 2), hasTouch: true, isMobile: true },
  });
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction('window.quilvaneFirstFrameMs !== undefined || document.getElementById("bar").style.display === "none"',
                             { timeout: kFirstFrameSeconds * 1000 });
  const state = await page.evaluate(() => ({ ms: window.quilvaneFirstFrameMs, message: document.getElementById('message').textContent }));
  if (state.ms === undefined) fail('the page showed "' + state.message + '" instead of the game');
  return state.ms;
}

export async function settings(page) {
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

export async function nextMove(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('quilvane_next_move', 'string', [], [])));
}

// Where the first shown object named `name` under `root` is, or null when none is shown.
export async function locate(page, root, name) {
  const place = JSON.parse(await page.evaluate((r, n) => Module.ccall('quilvane_locate', 'string', ['string', 'string'], [r, n]), root, name));
  return place.kind === 'object' ? place : null;
}

export async function tapObject(page, root, name) {
  const place = await locate(page, root, name);
  if (!place) fail(`no ${name} shown under ${root}`);
  const at = await pagePoint(page, place.x, place.y);
  await page.touchscreen.tap(at.x, at.y);
}

export async function makeMove(page, move) {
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
