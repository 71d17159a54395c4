// The page in headless Chromium beside the native program in tmux: the same
// keys typed at both, at the same window size, and at every step the screen
// of the page's terminal must come to equal the terminal's. Steps: the menu
// at start, dialogues, line editing, history, Ctrl-C in a dialogue and at the
// menu, a resize, keys typed during a computation, the note on a long
// computation of item 11 and Ctrl-C stopping it, and -1.
//
//   SCICALC_SITE=build-web/site SCICALC_NATIVE=build/scicalc node --test tests/web/
// SCICALC_SCREENSHOT, when set, is where a screenshot of the page is saved.
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.env.SCICALC_SITE || 'build-web/site');
const native = path.resolve(process.env.SCICALC_NATIVE || 'build/scicalc');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'scicalc-web-'));
const socket = path.join(work, 'tmux.sock');
const prompt = 'ENTER THE OPERATION TO BE PERFORMED';
const note = /Computing\.\.\. [0-9]{1,3}% \(Ctrl-C stops it\)/;

let server;
let browser;
let page;

const tmux = (...args) => execFileSync('tmux', ['-S', socket, '-f', '/dev/null', ...args], { encoding: 'utf8' });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Lines without their trailing blanks (xterm.js keeps the blanks written over
// the progress note; tmux drops them), the empty lines at the end dropped.
const trimmed = (lines) => {
  const kept = lines.map((line) => line.replace(/ +$/, ''));
  while (kept.length > 0 && kept[kept.length - 1] === '') kept.pop();
  return kept.join('\n');
};
const pageScreen = async () => trimmed((await page.evaluate(() => window.scicalc.screen())).lines);
const terminalScreen = () => trimmed(tmux('capture-pane', '-p', '-t', 'native').split('\n'));
const pageSize = async () => {
  const { columns, rows } = await page.evaluate(() => window.scicalc.screen());
  return { columns, rows };
};

// The keys of one step, as tmux names them; text is typed as it stands.
const special = {
  Enter: 'Enter', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
  Home: 'Home', End: 'End', BSpace: 'Backspace', DC: 'Delete',
};
async function press(keys) {
  for (const key of keys) {
    if (key === 'C-c') {
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyC');
      await page.keyboard.up('Control');
      tmux('send-keys', '-t', 'native', 'C-c');
    } else if (special[key]) {
      await page.keyboard.press(special[key]);
      tmux('send-keys', '-t', 'native', key);
    } else {
      await page.keyboard.type(key);
      tmux('send-keys', '-t', 'native', '-l', '--', key);
    }
    await sleep(30);
  }
}

// Waits until both screens hold `expected` and are the same.
async function same(step, expected, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let web = '';
  let terminal = '';
  for (;;) {
    web = await pageScreen();
    terminal = terminalScreen();
    const holds = (text) => (expected instanceof RegExp ? expected.test(text) : text.includes(expected));
    if (web === terminal && holds(web)) return web;
    if (Date.now() > deadline) break;
    await sleep(100);
  }
  assert.equal(web, terminal, `${step}: the page's screen (actual) against the terminal's (expected)`);
  assert.fail(`${step}: neither screen shows ${expected}:\n${web}`);
}

async function waitFor(step, what, screen, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const text = await screen();
    if (what.test(text)) return;
    if (Date.now() > deadline) assert.fail(`${step}: ${what} never shown:\n${text}`);
    await sleep(100);
  }
}

async function resize(width, height) {
  await page.setViewport({ width, height });
  const deadline = Date.now() + 10000;
  let size = await pageSize();
  while (Date.now() < deadline) {
    await sleep(200);
    const now = await pageSize();
    if (now.columns === size.columns && now.rows === size.rows) break;
    size = now;
  }
  tmux('resize-window', '-t', 'native', '-x', String(size.columns), '-y', String(size.rows));
  return size;
}

function chromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (scripts/setup --web installs it)');
}

before(async () => {
  server = spawn(process.execPath, [path.resolve('web/serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const found = /http:\/\/\S+/.exec(String(data));
      if (found) resolve(found[0]);
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${path.join(work, 'profile')}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args });
  page = await browser.newPage();
  await page.setViewport({ width: 900, height: 560 });
  await page.goto(url);
  await page.waitForFunction(() => window.scicalc && window.scicalc.menuShownMs !== null, { timeout: 30000 });
  const { columns, rows } = await pageSize();
  tmux('start-server', ';', 'set-option', '-g', 'status', 'off', ';', 'set-option', '-g', 'default-shell', '/bin/sh',
    ';', 'new-session', '-d', '-x', String(columns), '-y', String(rows), '-s', 'native',
    // Job control puts the program in a process group of its own, as a shell
    // at a terminal does, so Ctrl-C reaches the program and not the shell.
    `set -m; trap 'echo interrupted' INT; env -u PRINTF_EXPONENT_DIGITS TERM=xterm '${native}'; exec sleep 600`);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  try {
    tmux('kill-server');
  } catch {
    // already gone
  }
  fs.rmSync(work, { recursive: true, force: true });
});

test('the session at the page is the session at a terminal', async (t) => {
  const shownMs = await page.evaluate(() => window.scicalc.menuShownMs);
  t.diagnostic(`the menu was shown ${Math.round(shownMs)} ms after the page began to load`);
  await same('the menu at start', prompt);

  await press(['19', 'Enter']);
  await same('a dialogue', 'Enter the number');
  await press(['16', 'Enter']);
  await same('its answer', 'Square root of 16 is 4');

  // Line editing: "x25", Home, Delete, End, "6", Left, Backspace: "26".
  await press(['9', 'Left', '1', 'Enter']);
  await same('a choice edited', 'Enter the number');
  await press(['x25', 'Home', 'DC', 'End', '6', 'Left', 'BSpace', 'Enter']);
  await same('an answer edited', 'Square root of 26 is');

  // The lines of this run, back and forth: 26, 19, 16, then 19 again; and
  // at the next question the last line, 19.
  await press(['Up', 'Up', 'Up', 'Down', 'Enter']);
  await same('a choice from the history', 'Enter the number');
  await press(['Up', 'Enter']);
  await same('an answer from the history', 'Square root of 19 is 4.35');

  // Ctrl-C in a dialogue drops the line and returns to the menu.
  await press(['2', 'Enter', '1', 'Enter', '0.5', 'C-c']);
  await same('Ctrl-C in a dialogue', /0\.5\^C\n/);
  await press(['7', 'C-c']);
  await same('Ctrl-C at the menu', /\n7\^C\n[^]*ENTER THE OPERATION TO BE PERFORMED$/);

  // A smaller window: the question is drawn again, the menu laid out to fit.
  const small = await resize(640, 400);
  t.diagnostic(`resized to ${small.columns} x ${small.rows}`);
  await same('the menu after the resize', prompt);
  await press(['5', 'Enter', '4', 'Enter']);
  await same('a dialogue in the smaller window', 'Factorial:24');
  // A line that fills two rows exactly, edited across the wrap.
  const digits = '1' + '0'.repeat(2 * small.columns - 2);
  await press(['19', 'Enter', `x${digits}`]);
  await same('a line two rows long', digits.slice(-20));
  await press(['Home', 'DC', 'End', '0', 'Left', 'Left', 'BSpace', 'Enter']);
  await same('its answer', /Square root of 1e\+[0-9]+ is/);
  if (process.env.SCICALC_SCREENSHOT) await page.screenshot({ path: process.env.SCICALC_SCREENSHOT });

  // Keys typed during a computation wait, unseen, for the next questions: a
  // wrong choice, then a 4 on the menu's line.
  await press(['11', 'Enter']);
  await same('item 11', 'Enter the no.');
  await press(['1.0000001 -200000000', 'Enter']);
  await waitFor('a computation at the page', note, pageScreen);
  await press(['0', 'Enter', '4']);
  await same('keys typed ahead', /Wrong choice[^]*ENTER THE OPERATION TO BE PERFORMED\n4$/, 120);
  await press(['BSpace']);

  // A long computation: its note, and Ctrl-C that stops it, not the program;
  // what was typed meanwhile goes with it.
  await press(['11', 'Enter']);
  await same('item 11', 'Enter the no.');
  await press(['1.0000001 -2147483646', 'Enter']);
  await waitFor('the note at the page', note, pageScreen);
  await waitFor('the note at the terminal', note, async () => terminalScreen());
  const started = Date.now();
  await page.evaluate(() => 1 + 1);  // the page answers while the program computes
  assert.ok(Date.now() - started < 1000, 'the page froze during the computation');
  await press(['77', 'C-c']);
  await same('Ctrl-C during the computation', /Computation interrupted\n[^]*ENTER THE OPERATION TO BE PERFORMED$/);
  assert.doesNotMatch(await pageScreen(), note, 'the note is gone after Ctrl-C');

  await press(['-1', 'Enter']);
  await same('the end', 'THANKS FOR USING CALCULATOR');
  await page.waitForFunction(() => window.scicalc.ended !== null, { timeout: 10000 });
  assert.equal(await page.evaluate(() => window.scicalc.ended), 0);
});
