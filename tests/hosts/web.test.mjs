import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { launchBrowser, openPhone, SITE } from '../support/phone.mjs';
import { projectFile, until } from '../support/programs.mjs';
import { walkthrough } from '../support/walkthrough.mjs';

const MESSAGE = 'Tobrinzel - The ZIDEZUR UVID FREE version - MY SCORE IS:';
const [, STORE_PAGE] = readFileSync(projectFile('build/web-strict/CMakeCache.txt'), 'utf8').match(
  /^STORE_PAGE_ADDRESS:\w+=(.*)$/m,
);
const CLOSING_MS = 1200; // and a little of the next level, but less than its first second
const lastLevel = walkthrough.levels.at(-1);

async function enterFromMenu(phone, button) {
  await phone.page.keyboard.press('m');
  await phone.wait(400);
  await phone.tap(walkthrough[button]);
  await phone.wait(50);
}

// Places what is left of the last level, and reads the score from what SHARE hands over.
async function finalScore(phone, drags = lastLevel) {
  for (const drag of drags) await phone.drag(drag);
  await phone.wait(CLOSING_MS);
  await phone.tap(walkthrough.SHARE);
  const { share } = await phone.page.evaluate(() => handedOver.pop());
  assert.deepEqual(phone.complaints, []);
  return Number(share.text.slice(MESSAGE.length));
}

const scenarios = {
  async 'the whole game is played by touch'(phone) {
    await phone.wait(7200);
    for (const level of walkthrough.levels) {
      for (const drag of level) await phone.drag(drag);
      await phone.wait(CLOSING_MS);
    }
    await phone.tap(walkthrough.SHARE);
    await phone.page.keyboard.up('Escape'); // it went down in the browser's own sheet
    for (const button of ['BUY', 'SHARE']) await phone.tap(walkthrough[button]);
    const share = { share: { title: 'TOBRINZEL', text: `${MESSAGE}6400` }, duringTap: true };
    const buy = { open: [STORE_PAGE, '_blank', 'noopener'], duringTap: true };
    assert.deepEqual(await phone.page.evaluate(() => handedOver), [share, buy, share]);
    assert.deepEqual(
      await phone.page.evaluate(() => [sounds, localStorage.length, document.cookie]),
      [Array(54).fill('heard'), 0, ''],
    );
    assert.deepEqual(phone.complaints, []);
  },

  async 'a resting thumb, a late palm and a cancelled touch cost nothing'(phone) {
    await enterFromMenu(phone, 'BT14');
    const [first, second, third] = lastLevel;
    const wobbled = ([x, y]) => [x + 12, y - 16];
    await phone.press(second.from, 1);
    await phone.move(wobbled(second.from), 1);
    await phone.press(first.from, 2);
    await phone.press(third.from, 3);
    await phone.move(first.to, 2);
    await phone.lift(first.to, 2);
    await phone.lift(wobbled(second.from), 1);
    await phone.lift(third.from, 3);

    await phone.press(second.from);
    await phone.move(second.to);
    await phone.devTools.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    assert.deepEqual(await phone.page.evaluate(() => sounds), ['heard']);
    assert.equal(await finalScore(phone, lastLevel.slice(1)), 1400);
  },

  async 'the countdown stands still while the page is hidden'(phone) {
    const setHidden = (value) =>
      phone.page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, value);
    await enterFromMenu(phone, 'BT14');
    await phone.wait(2200);
    await setHidden(true);
    await phone.wait(60_000);
    await setHidden(false);
    await phone.wait(1000);
    assert.equal(await finalScore(phone), 1400 - 3);
  },

  async 'a lost context comes back with the level as it was'(phone) {
    await enterFromMenu(phone, 'BT14');
    await phone.drag(lastLevel[0]);
    await phone.wait(50);
    const before = await phone.page.screenshot();
    const context = await phone.page.evaluateHandle(() =>
      document.querySelector('canvas').getContext('webgl').getExtension('WEBGL_lose_context'),
    );
    const cause = ([extension, call, event]) =>
      new Promise((done) => {
        document.querySelector('canvas').addEventListener(event, () => done());
        extension[call]();
      });
    await phone.page.evaluate(cause, [context, 'loseContext', 'webglcontextlost']);
    await phone.tap(lastLevel[1].from);
    await phone.wait(5000);
    assert.ok(!before.equals(await phone.page.screenshot()));
    await phone.page.evaluate(cause, [context, 'restoreContext', 'webglcontextrestored']);
    await phone.wait(50);
    assert.ok(before.equals(await phone.page.screenshot()));
    assert.equal(await finalScore(phone, lastLevel.slice(1)), 1400);
  },

  async 'after a rotation it is sharp, and mouse and finger still land right'(phone) {
    await enterFromMenu(phone, 'BT14');
    await phone.page.setViewportSize({ width: 288, height: 640 });
    const canvas = phone.page.locator('canvas');
    await until('the canvas has turned', () => canvas.evaluate((it) => it.width === 432 && it.height === 960));

    const [from, to] = [lastLevel[0].from, lastLevel[0].to].map(phone.onScreen);
    await phone.page.mouse.move(from.x, from.y);
    await phone.wait(50);
    assert.equal(await canvas.evaluate((it) => it.style.cursor), 'pointer');
    await phone.page.mouse.down();
    await phone.page.mouse.move(to.x, to.y);
    await phone.page.mouse.up();
    assert.equal(await finalScore(phone, lastLevel.slice(1)), 1400);
  },

  async 'the stage keeps clear of a notch'(phone) {
    await enterFromMenu(phone, 'BT14');
    await phone.devTools.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 160 } });
    await phone.page.screenshot(); // waits for the new layout
    // The stage is 480 wide here, so it moves by 80 to the right edge.
    const moved = ([x, y]) => [x + (80 * 800) / 480, y];
    await phone.drag({ from: moved(lastLevel[0].from), to: moved(lastLevel[0].to) });
    await phone.devTools.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 0 } });
    await phone.page.screenshot();
    assert.equal(await finalScore(phone, lastLevel.slice(1)), 1400);
  },

  async 'without the Web Share API the stand-in sheet copies the message'(phone) {
    await enterFromMenu(phone, 'BT14');
    await finalScore(phone);
    await phone.page.context().grantPermissions(['clipboard-read']);
    await phone.page.evaluate(() => (navigator.share = undefined));
    await phone.tap(walkthrough.SHARE);
    await phone.tap(walkthrough.COPY);
    assert.equal(await phone.page.evaluate(() => navigator.clipboard.readText()), `${MESSAGE}1400`);
  },

  async 'after the exit a tap starts a new run'(phone) {
    await enterFromMenu(phone, 'BT14');
    await phone.drag(lastLevel[0]);
    await enterFromMenu(phone, 'BT15');
    assert.match(await phone.notice(), /^Goodbye/);
    await phone.tap([400, 240]);
    assert.equal(await phone.notice(), undefined);
    await enterFromMenu(phone, 'BT14');
    assert.equal(await finalScore(phone), 1400);
  },
};

test('the page on a phone', { timeout: 900_000 }, async (suite) => {
  const browser = await launchBrowser();
  suite.after(() => browser.close());
  for (const [name, play] of Object.entries(scenarios)) {
    await suite.test(name, async (t) => play(await openPhone(t, browser)));
  }
  await suite.test('the exit closes a window of its own', async (t) => {
    const { page } = await openPhone(t, browser, { standalone: true });
    await Promise.all([page.waitForEvent('close'), page.keyboard.press('Escape').catch(() => {})]);
  });
  await suite.test('no WebGL gets a plain sentence', async (t) => {
    const prepare = (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
    assert.match(await (await openPhone(t, browser, { prepare })).notice(), /no WebGL/);
  });
  for (const file of ['tobrinzel.wasm', 'tobrinzel.js', 'page.js']) {
    await suite.test(`no ${file} gets a plain sentence, and a tap loads the page again`, async (t) => {
      const prepare = (page) => page.route(`**/${file}`, (route) => route.abort());
      const phone = await openPhone(t, browser, { prepare });
      assert.match(await phone.notice(), /could not be loaded/);
      await phone.page.unroute(`**/${file}`);
      await Promise.all([phone.page.waitForEvent('load'), phone.tap([400, 240])]);
      await until('the game is shown', async () => !(await phone.notice()));
    });
  }
});

test('the whole download is at most 3 MB', () => {
  const bytes = readdirSync(SITE).reduce((sum, file) => sum + statSync(join(SITE, file)).size, 0);
  assert.ok(bytes <= 3_000_000, `${bytes} bytes`);
});
