// What entering a scene costs the page, on a phone's dense screen: the game's own work in its
// longest frame. The time inside the browser's texture uploads is left out, as it is the software
// driver's here.

import { launchBrowser, serveSite } from '../tests/support/phone.mjs';
import { cardAt, LEVELS, median } from './common.mjs';

const SCREEN = { width: 844, height: 390 };
const VISITS = 5;

// Runs in the page before the game does. What input handlers do counts towards the next frame.
function installStopwatch() {
  let work = 0;
  const timed = (action, sign) =>
    function (...given) {
      const start = performance.now();
      const result = action.apply(this, given);
      work += sign * (performance.now() - start);
      return result;
    };
  const { addEventListener } = EventTarget.prototype;
  EventTarget.prototype.addEventListener = function (type, handle, options) {
    addEventListener.call(this, type, /^(pointer|key)/.test(type) ? timed(handle, +1) : handle, options);
  };
  const gl = WebGLRenderingContext.prototype;
  gl.texImage2D = timed(gl.texImage2D, -1);

  const request = window.requestAnimationFrame;
  window.stopwatch = { longest: 0, lastFrameAt: 0 };
  window.requestAnimationFrame = (frame) =>
    request(() => {
      timed(frame, +1)();
      window.stopwatch = { longest: Math.max(stopwatch.longest, work), lastFrameAt: performance.now() };
      work = 0;
    });
}

// One fresh load, so that nothing is warmer than a player finds it.
async function visit(browser, address) {
  const page = await browser.newPage({ viewport: SCREEN, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.addInitScript(installStopwatch);
  await page.goto(address);
  await page.waitForSelector('#notice', { state: 'hidden' });
  const longestFrameOf = async (action) => {
    await page.evaluate(() => (stopwatch = { longest: 0, lastFrameAt: Infinity }));
    await action();
    await page.waitForFunction(() => performance.now() - stopwatch.lastFrameAt > 400, null, { polling: 100 });
    return page.evaluate(() => stopwatch.longest);
  };

  const scale = SCREEN.height / 480;
  const times = { openings: [], levels: [] };
  for (let card = 0; card < LEVELS; card++) {
    const [x, y] = cardAt(card);
    times.openings.push(await longestFrameOf(() => page.keyboard.press('m')));
    times.levels.push(await longestFrameOf(() => page.touchscreen.tap(SCREEN.width / 2 + (x - 400) * scale, y * scale)));
  }
  await page.close();
  return times;
}

const [browser, address] = await Promise.all([launchBrowser(), serveSite('build/web/site')]);
const visits = [];
while (visits.length < VISITS) visits.push(await visit(browser, address));
await browser.close();

for (const [what, kind] of [['entering a level', 'levels'], ["the menu's opening", 'openings']]) {
  const medians = Array.from({ length: LEVELS }, (_, card) => median(visits.map((times) => times[kind][card])));
  const [least, most] = [Math.min(...medians), Math.max(...medians)].map((time) => time.toFixed(1));
  console.log(`the page, ${what} (medians of ${VISITS} visits): ${least} to ${most} ms`);
}
