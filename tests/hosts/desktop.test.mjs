// The optimised program in a real window under Xvfb, played with real mouse events.

import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';

import { projectFile, until } from '../support/programs.mjs';
import { walkthrough } from '../support/walkthrough.mjs';

const PROGRAM = projectFile('build/release-strict/tobrinzel');
const SHADOW = 0x544a6e;
const SCORE_PLATE = { at: [214, 18], colour: 0x40345a };

// An X server the size of the window, whose pixels can be read from a file.
async function startDisplay(t) {
  const folder = mkdtempSync(join(tmpdir(), 'tobrinzel-'));
  const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '800x480x24', '-fbdir', folder]);
  t.after(() => {
    server.kill('SIGTERM');
    rmSync(folder, { recursive: true, force: true });
  });
  const [number] = await once(server.stdout, 'data');
  const env = { PATH: process.env.PATH, DISPLAY: `:${String(number).trim()}` };
  return {
    env,
    folder,
    xdotool: (...words) => String(execFileSync('xdotool', words.map(String), { env })).trim(),
    // The colours along a row, from a point to the right.
    row([x, y], length = 1) {
      const pixels = readFileSync(join(folder, 'Xvfb_screen0')).subarray(-800 * 480 * 4);
      return Array.from({ length }, (_, i) => pixels.readUInt32LE((y * 800 + x + i) * 4) & 0xffffff);
    },
  };
}

test('level 1 is played into level 4, and Back ends the game', { timeout: 180_000 }, async (t) => {
  const { env, folder, xdotool, row } = await startDisplay(t);
  const game = spawn(PROGRAM, { env, cwd: folder });
  t.after(() => game.kill('SIGKILL'));
  let output = '';
  for (const stream of [game.stdout, game.stderr]) stream.on('data', (text) => (output += text));

  const moveTo = (point) => xdotool('mousemove', ...point.map(Math.round));
  const colourAt = (point) => row(point)[0];
  const shadowShows = ({ to: [x, y] }) => row([x - 50, y], 100).filter((it) => it === SHADOW).length > 9;
  const place = async (drag, meanwhile = () => {}) => {
    moveTo(drag.from);
    xdotool('mousedown', 1);
    await meanwhile();
    moveTo([drag.to[0] + 30, drag.to[1] + 30]);
    xdotool('mouseup', 1);
    await until('the animal covers its shadow', () => !shadowShows(drag));
  };
  const levelWaits = (drags) => drags.every(shadowShows) && colourAt(SCORE_PLATE.at) === SCORE_PLATE.colour;
  const firstTick = async () => {
    const digits = () => String(row([226, 18], 30));
    const before = digits();
    await until('the score changes', () => digits() !== before);
  };

  const [level1, level4] = walkthrough.levels;
  await until('level 1 is shown', () => levelWaits(level1));
  await firstTick();
  const skyOfLevel1 = colourAt([4, 4]);
  for (const drag of level1) await place(drag);
  await until('level 4 is shown', () => levelWaits(level4) && colourAt([4, 4]) !== skyOfLevel1);
  await firstTick();

  const window = xdotool('search', '--name', '^Tobrinzel$');
  await place(level4[0], async () => {
    xdotool('windowsize', '--sync', window, 300, 1);
    await until('the window is a sliver', () => colourAt([400, 240]) === 0);
    xdotool('windowsize', '--sync', window, 800, 480);
    await until('the window is back', () => levelWaits(level4));
  });

  // Hiding the window is no drop, even over the right shadow: the piece goes back to wait.
  moveTo(level4[1].from);
  xdotool('mousedown', 1, 'mousemove', ...level4[1].to);
  await until('the animal is held over its shadow', () => !shadowShows(level4[1]));
  xdotool('windowunmap', '--sync', window);
  await until('the window is gone', () => colourAt([400, 240]) === 0);
  xdotool('windowmap', '--sync', window, 'windowfocus', window);
  await until('the window is back', () => levelWaits(level4.slice(1)));
  xdotool('mouseup', 1);
  await place(level4[1]);

  xdotool('key', 'Escape');
  assert.deepEqual(await once(game, 'close'), [0, null]);
  assert.equal(output, '');
  assert.deepEqual(readdirSync(folder), ['Xvfb_screen0']);
});

test('without a display or without OpenGL it says so in one line', async (t) => {
  const { env } = await startDisplay(t);
  for (const [lacking, message] of [
    [{}, /^Tobrinzel: no display .*\n$/],
    [{ ...env, __EGL_VENDOR_LIBRARY_FILENAMES: '/nowhere' }, /^Tobrinzel: no OpenGL .*\n$/],
  ]) {
    const { status, stderr } = spawnSync(PROGRAM, { env: lacking, timeout: 30_000 });
    assert.equal(status, 1);
    assert.match(String(stderr), message);
  }
});
