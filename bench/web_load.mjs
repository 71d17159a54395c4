// The page's files with their sizes (as served, and gzip-compressed as a
// server may send them), and the time from the start of loading to the menu
// on the page's terminal in headless Chromium, over LOADS loads, each in a
// fresh browser context with nothing cached (docs/web.md has the figures).
//
//   node bench/web_load.mjs [SITE] [LOADS]      (build-web/site, 10)
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const site = path.resolve(process.argv[2] || 'build-web/site');
const loads = Number(process.argv[3] || 10);

let total = 0;
let totalGzip = 0;
console.log('file                 bytes    gzip -9');
for (const name of fs.readdirSync(site).sort()) {
  const data = fs.readFileSync(path.join(site, name));
  const gzip = zlib.gzipSync(data, { level: 9 }).length;
  if (name !== 'NOTICES.txt') {
    total += data.length;
    totalGzip += gzip;
  }
  console.log(`${name.padEnd(18)} ${String(data.length).padStart(9)} ${String(gzip).padStart(9)}`);
}
console.log(`${'the page (no notices)'.padEnd(18)} ${String(total).padStart(6)} ${String(totalGzip).padStart(9)}`);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'scicalc-web-bench-'));
const server = spawn(process.execPath, [path.resolve('web/serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => {
  server.stdout.on('data', (data) => {
    const found = /http:\/\/\S+/.exec(String(data));
    if (found) resolve(found[0]);
  });
});
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${path.join(work, 'profile')}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await puppeteer.launch({ executablePath, headless: true, args });
const times = [];
for (let i = 0; i < loads; i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 900, height: 600 });
  await page.goto(url);
  await page.waitForFunction(() => window.scicalc && window.scicalc.menuShownMs !== null, { timeout: 30000 });
  times.push(await page.evaluate(() => window.scicalc.menuShownMs));
  await context.close();
}
await browser.close();
server.kill();
fs.rmSync(work, { recursive: true, force: true });
times.sort((a, b) => a - b);
const ms = (t) => `${Math.round(t)} ms`;
console.log(`load to menu over ${loads} loads: median ${ms(times[Math.floor(times.length / 2)])}, `
  + `fastest ${ms(times[0])}, slowest ${ms(times[times.length - 1])}`);
