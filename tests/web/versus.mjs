// One online match between the page and the desktop game: starts quilvane-server on a loopback port
// (the site's origin allowed) and a headless desktop autoplayer that makes a room, opens the page
// with ?server=, and plays as a player would with real touch, mouse and key events: the versus
// button, the profile (name typed, a head tapped), "JOIN A ROOM" and the printed code typed, then
// the race, each piece dropped where the game's own autoplayer would drop it, through to the
// result. The desktop, as the room's host, starts the match; the server's robot takes the third
// seat. Checks that the page, the desktop and the server's match line name the same winner and
// standings, leaves screenshots of the room and of the result, and stops every program it started
// on every path. Exits non-zero on a failure.
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { startDesktopGame, startRaceServer } from './race-processes.mjs';
import { startSiteServer } from './site-server.mjs';
import { fail, launchBrowser, loadPuppeteer, locate, makeMove, nextMove, parseOptions, settings, sleep, tapObject,
         waitForFirstFrame } from './page-kit.mjs';

const options = parseOptions(process.argv.slice(2));
const puppeteer = loadPuppeteer(options.modules);

const kPageName = 'Tessa';
const kPageHead = 'head3';
const kDesktopName = 'Desk';
const kDesktopHead = 'head5';
// What the desktop asks for; a server that has no such room makes one with a code of its own.
const kRoomAsked = 'KXRTP';
const kRoomSeconds = 30;
const kRaceSeconds = 300;
const kResultShowSeconds = 5;
// What a first place pays; a fresh profile holds no gold before.
const kVictoryGold = 5;
// Everything, from the first program started to the last stopped.
const kWholeSeconds = 480;
// No search of the page's may be filled with robots before it has joined the room.
const kFillAfterSeconds = 600;

// The native build's programs (./test makes them).
const binary = (name) => path.join(path.resolve(options.build), name);

// The console's line of the page's own log that matches pattern, once it is there.
async function waitForPageLine(lines, pattern, seconds, what) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    for (const line of lines) {
      const found = pattern.exec(line);
      if (found) return found;
    }
    if (Date.now() > until) fail(`the page did not log ${what} within ${seconds} s`);
    await sleep(200);
  }
}

async function waitForShown(page, root, name, seconds) {
  const until = Date.now() + seconds * 1000;
  while (!(await locate(page, root, name))) {
    if (Date.now() > until) fail(`no ${name} shown under ${root} within ${seconds} s`);
    await sleep(250);
  }
}

// The versus button, then the profile a first visit asks for: the name typed through the keyboard
// a touch on the field brings up, a head tapped, CONTINUE.
async function openMatchmaking(page) {
  await tapObject(page, 'HomeUI', 'btn_pk');
  await waitForShown(page, 'HomeUI', 'PanelSelectHead', 10);
  await tapObject(page, 'HomeUI/PanelSelectHead', 'inputName');
  await sleep(600);
  await page.keyboard.type(kPageName, { delay: 40 });
  await page.keyboard.press('Enter');
  await sleep(400);
  await tapObject(page, 'HomeUI/PanelSelectHead', kPageHead);
  await sleep(400);
  const stored = await settings(page);
  if (stored.userName !== kPageName || stored.userHead !== kPageHead)
    fail('the profile stored ' + JSON.stringify({ userName: stored.userName, userHead: stored.userHead }));
  await tapObject(page, 'HomeUI/PanelSelectHead', 'btnContinue');
  await waitForShown(page, 'HomeUI/PanelSearchPK', 'btnJoinRoom', 15);
}

// "JOIN A ROOM", the code typed into its field, Enter.
async function joinRoom(page, code) {
  await tapObject(page, 'HomeUI/PanelSearchPK', 'btnJoinRoom');
  await waitForShown(page, 'HomeUI/PanelSearchPK', 'inputRoomCode', 5);
  await tapObject(page, 'HomeUI/PanelSearchPK', 'inputRoomCode');
  await sleep(500);
  await page.keyboard.type(code, { delay: 60 });
  await page.keyboard.press('Enter');
}

// Drags pieces where the autoplayer would until the page logs the match's result; the board is
// shot before the first drag.
async function race(page, lines, shot) {
  const until = Date.now() + kRaceSeconds * 1000;
  let drags = 0;
  for (;;) {
    const result = lines.map((line) => /versus: result: (.*)$/.exec(line)).find(Boolean);
    if (result) return { line: result[1], drags };
    if (Date.now() > until) fail(`no result on the page within ${kRaceSeconds} s (${drags} pieces dragged)`);
    const move = await nextMove(page);
    if (move.kind === 'drag') {
      if (drags === 0) await page.screenshot({ path: shot });
      await makeMove(page, move);
      drags += 1;
    }
    await sleep(move.kind === 'drag' ? 300 : 250);
  }
}

function checkMatchLine(server, code, pageLine) {
  const lines = server.output.split('\n').filter((line) => line.startsWith('{'));
  if (lines.length !== 1) fail('the server logged ' + lines.length + ' match lines: ' + JSON.stringify(lines));
  const match = JSON.parse(lines[0]);
  const players = match.players || [];
  if (match.room !== code) fail(`the server's match was in room ${match.room}, not ${code}`);
  if (match.humans !== 2) fail('the server counted ' + match.humans + ' people in the match');
  if (!players.includes(kPageName) || !players.includes(kDesktopName) || players.length !== 3)
    fail('the server seated ' + JSON.stringify(players));
  const robot = players.find((name) => name !== kPageName && name !== kDesktopName);
  if (!pageLine.startsWith(match.winner + ' won;')) fail(`the server says ${match.winner} won; the page: ${pageLine}`);
  for (const name of players)
    if (!pageLine.includes(' ' + name + ' round ')) fail(`the page's standings leave out ${name}: ${pageLine}`);
  return { match, robot };
}

// The server for the site's origin and the desktop client in its room; returns the room's code.
async function startPrograms(run) {
  for (const name of ['quilvane', 'quilvane-server'])
    if (!existsSync(binary(name))) fail(`no ${binary(name)}: ./test builds it`);
  const origin = new URL(run.site.url).origin;
  run.server = await startRaceServer(binary('quilvane-server'), origin, ['--fill-after', String(kFillAfterSeconds)]);
  run.programs.push(run.server);
  run.serverUrl = `ws://127.0.0.1:${run.server.port}`;

  const data = path.join(run.work, 'desktop');
  mkdirSync(data);
  writeFileSync(path.join(data, 'settings.json'), JSON.stringify({ userName: kDesktopName, userHead: kDesktopHead }));
  run.desktop = startDesktopGame(binary('quilvane'), [
    '--headless', '--run-for', String(kWholeSeconds), '--autoplay-versus', '--room', kRoomAsked,
    '--data-dir', data, '--versus-server', run.serverUrl]);
  run.programs.push(run.desktop);
  const inRoom = await run.desktop.waitFor('errors', /versus: in room ([A-Z]{5})\n/, kRoomSeconds);
  if (!inRoom) fail(`the desktop client made no room within ${kRoomSeconds} s`);
  console.log(`page test: online: the desktop client is in room ${inRoom[1]} on ${run.serverUrl}`);
  return inRoom[1];
}

async function playMatch(run) {
  const code = await startPrograms(run);
  run.browser = await launchBrowser(puppeteer, path.join(run.work, 'browser'), options['device-scale']);
  const page = await run.browser.newPage();
  const problems = [];
  page.on('console', (message) => {
    const text = message.text();
    run.pageLines.push(text);
    if (/abort|exception|RuntimeError/i.test(text)) problems.push(text);
    if (options.verbose) console.log('page: ' + text);
  });
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(`${run.site.url}?server=${encodeURIComponent(run.serverUrl)}`);
  await waitForFirstFrame(page);
  await sleep(1500);
  await openMatchmaking(page);
  await joinRoom(page, code);
  await waitForPageLine(run.pageLines, new RegExp(`versus: in room ${code}$`), kRoomSeconds, `joining room ${code}`);
  await sleep(400);  // the panel shows who is in
  await page.screenshot({ path: path.join(options.out, 'versus-room.png') });

  const started = Date.now();
  const raced = await race(page, run.pageLines, path.join(options.out, 'versus-race.png'));
  // The standings slide in, a victory's gold is paid, then the buttons show: 4.35 s in all.
  await waitForShown(page, 'UI', 'PanelResult', 20);
  await sleep(kResultShowSeconds * 1000);
  await page.screenshot({ path: path.join(options.out, 'versus-result.png') });
  console.log(`page test: online: the page dragged ${raced.drags} pieces in ${((Date.now() - started) / 1000).toFixed(1)} s; ` +
              `it saw: ${raced.line}`);
  const gold = (await settings(page)).Gold ?? 0;
  const pageWon = raced.line.startsWith(kPageName + ' won;');
  if (gold !== (pageWon ? kVictoryGold : 0)) fail(`the page ${pageWon ? 'won' : 'lost'} and holds ${gold} gold`);

  const desktopSaw = await run.desktop.waitFor('errors', /versus: result: (.*)\n/, 30);
  if (!desktopSaw) fail('the desktop client logged no result');
  if (desktopSaw[1] !== raced.line) fail(`the page saw "${raced.line}", the desktop "${desktopSaw[1]}"`);
  await run.server.waitFor('output', /^\{.*\}$/m, 10);
  const { match, robot } = checkMatchLine(run.server, code, raced.line);
  console.log(`page test: online: the server agrees: ${match.winner} won, ${robot} raced in the third seat`);
  if (problems.length) fail('the page reported: ' + problems.join(' | '));
}

const kTimedOut = new Error(`the online match took over ${kWholeSeconds} s`);
const lastLines = (text, count) => text.trim().split('\n').slice(-count).join('\n');

async function main() {
  const run = { work: mkdtempSync(path.join(tmpdir(), 'quilvane-page-versus-')), programs: [], pageLines: [] };
  let whole;
  const bound = new Promise((resolve, reject) => {
    whole = setTimeout(() => reject(kTimedOut), kWholeSeconds * 1000);
  });
  let timedOut = false;
  try {
    run.site = await startSiteServer(options.site);
    await Promise.race([playMatch(run), bound]);
    console.log('page test: online match passed');
  } catch (error) {
    timedOut = error === kTimedOut;
    if (timedOut) console.error('page test: FAILED: ' + error.message);
    else if (!process.exitCode) console.error('page test: FAILED: ' + (error && error.stack || error));
    process.exitCode = 1;
    for (const program of run.programs)
      console.error(`${path.basename(program.name)} said:\n${lastLines(program.errors, 15)}`);
    if (run.pageLines.length) console.error(`the page said:\n${lastLines(run.pageLines.join('\n'), 15)}`);
  } finally {
    clearTimeout(whole);
    if (run.browser) await run.browser.close();
    for (const program of run.programs.reverse()) await program.stop();
    if (run.site) await run.site.stop();
    rmSync(run.work, { recursive: true, force: true });
  }
  // What was still playing when the bound ran out must not keep the process alive.
  if (timedOut) process.exit(1);
}

main();
