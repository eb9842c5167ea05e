// Measures the real program from outside, beside a bare window: the time to its first picture, its
// peak memory, and what it does at rest. Run it under an 800 x 480 X server, as benchmarks/run does.

import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { readdirSync, readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';

import { cardAt, LEVELS, median } from './common.mjs';

const GAME = 'build/bench/tobrinzel';
const BARE = 'build/bench/benchmarks/bare_window';
const SWAP_LOG = 'build/bench/benchmarks/libswap_log.so';
const REST_SECONDS = 20;

async function start(program) {
  const env = { ...process.env, LD_PRELOAD: SWAP_LOG, SDL_AUDIODRIVER: 'dummy' };
  const started = performance.now();
  const child = spawn(program, { env, stdio: ['ignore', 'pipe', 'ignore'] });
  const lines = createInterface(child.stdout);
  await once(lines, 'line');
  const proc = (file) => readFileSync(`/proc/${child.pid}/${file}`, 'utf8');
  const secondsOf = (task) => parseInt(proc(`task/${task}/schedstat`)) / 1e9;
  const run = {
    firstPicture: performance.now() - started,
    pictures: 0,
    peakMiB: () => proc('status').match(/VmHWM:\s*(\d+)/)[1] / 1024,
    cpuSeconds: () => readdirSync(`/proc/${child.pid}/task`).reduce((sum, task) => sum + secondsOf(task), 0),
    ownCpuSeconds: () => secondsOf(child.pid),
    stop: () => child.kill() && once(child, 'close'),
  };
  lines.on('line', () => run.pictures++);
  return run;
}

async function measureRest(name, run) {
  const [pictures, cpu, ownCpu] = [run.pictures, run.cpuSeconds(), run.ownCpuSeconds()];
  await sleep(REST_SECONDS * 1000);
  const share = (seconds) => `${((100 * seconds) / REST_SECONDS).toFixed(2)} %`;
  const drawn = `${run.pictures - pictures} pictures in ${REST_SECONDS} s`;
  const [all, own] = [run.cpuSeconds() - cpu, run.ownCpuSeconds() - ownCpu].map(share);
  console.log(`${name} at rest: ${drawn}, ${all} of a core, ${own} in the game's own thread`);
}

function compare(what, unit, game, bare) {
  const ratio = (game / bare).toFixed(2);
  console.log(`${what}: ${game.toFixed(0)} ${unit}, ${ratio} times a bare window's ${bare.toFixed(0)}`);
}

const times = { [GAME]: [], [BARE]: [] };
let bareMiB;
for (let round = 0; round < 21; round++) {
  for (const program of [GAME, BARE]) {
    const run = await start(program);
    times[program].push(run.firstPicture);
    if (program === BARE) bareMiB = run.peakMiB();
    await run.stop();
  }
}
compare('first picture (median)', 'ms', median(times[GAME]), median(times[BARE]));

const game = await start(GAME);
const xdotool = async (...words) => {
  execFileSync('xdotool', words.map(String));
  await sleep(500);
};
await sleep(8000);
await measureRest('a level', game);
await xdotool('key', 'm');
await measureRest('the menu', game);
for (let card = 0; card < LEVELS; card++) {
  await xdotool('mousemove', ...cardAt(card), 'click', 1);
  await xdotool('key', 'm');
}
compare('peak memory (intro, menu, every level)', 'MiB', game.peakMiB(), bareMiB);
await game.stop();
