// The built page in Chromium, emulating a touch phone whose clock the test winds.

import { execSync } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

import { chromium } from 'playwright-core';

import { projectFile, until } from './programs.mjs';

export const SITE = projectFile('build/web-strict/site');
const PATH = '/some/folder/';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

export async function serveSite(site) {
  const server = createServer((request, response) => {
    const file = join(site, request.url.slice(PATH.length) || 'index.html');
    if (!request.url.startsWith(PATH) || !existsSync(file)) return response.writeHead(404).end();
    return response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? '' }).end(readFileSync(file));
  });
  await once(server.listen(0, '127.0.0.1').unref(), 'listening');
  return `http://127.0.0.1:${server.address().port}${PATH}`;
}

export const launchBrowser = () =>
  chromium.launch({
    executablePath: String(execSync('command -v chromium')).trim(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });

// Runs in the page before the game does, and writes down what the game hands to the browser.
function spy() {
  window.handedOver = [];
  const duringTap = () => window.event?.type === 'pointerup';
  navigator.share = async (data) => {
    handedOver.push({ share: data, duringTap: duringTap() });
    throw new DOMException('dismissed', 'AbortError');
  };
  window.open = (...open) => handedOver.push({ open, duringTap: duringTap() });
  // A phone keeps silent unless sound is switched on as a finger lifts. A driven browser is laxer.
  window.AudioContext = class extends AudioContext {
    allowed = duringTap();
  };
  window.sounds = [];
  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function () {
    sounds.push(this.context.allowed ? 'heard' : 'silent');
    start.call(this);
  };
}

// `prepare` is handed the page before it loads.
export async function openPhone(t, browser, { prepare = () => {}, standalone = false } = {}) {
  const address = await serveSite(SITE);
  const context = await browser.newContext({
    viewport: { width: 640, height: 288 },
    deviceScaleFactor: 1.5,
    isMobile: true,
    hasTouch: true,
  });
  t.after(() => context.close());
  const page = await context.newPage();
  const complaints = [];
  page.on('console', (message) => message.type() === 'error' && complaints.push(message.text()));
  page.on('pageerror', (error) => complaints.push(error.message));
  page.on('request', (request) => request.url().startsWith(address) || complaints.push(request.url()));

  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(60_000);
  await page.addInitScript(spy);
  await prepare(page);
  // As if started from the home screen, or else reached from another page.
  if (standalone) {
    const arrival = page.waitForURL(address);
    await page.evaluate((to) => location.replace(to), address).catch(() => {});
    await arrival;
  } else {
    await page.goto(address);
  }
  const notice = () => page.evaluate(() => document.querySelector('#notice:not([hidden]) p')?.textContent);
  await until('the page has loaded', async () => (await notice()) !== 'Loading…');

  const devTools = await context.newCDPSession(page);
  const onScreen = ([x, y]) => {
    const { width, height } = page.viewportSize();
    const scale = Math.min(width / 800, height / 480);
    return { x: width / 2 + (x - 400) * scale, y: height / 2 + (y - 240) * scale };
  };
  const touch = (type) => (point, id = 0) =>
    devTools.send('Input.dispatchTouchEvent', { type, touchPoints: [{ ...onScreen(point), id }] });
  const [press, move, lift] = ['touchStart', 'touchMove', 'touchEnd'].map(touch);
  return {
    page,
    devTools,
    complaints,
    notice,
    onScreen,
    press,
    move,
    lift,
    wait: (milliseconds) => page.clock.runFor(milliseconds),
    async tap(point) {
      await press(point);
      await lift(point);
    },
    async drag({ from, to }, id = 0) {
      await press(from, id);
      await move(to, id);
      await lift(to, id);
    },
  };
}
