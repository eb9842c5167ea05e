// The browser's half of the web host: the loop, the input and the device. It knows no rule of the
// game; `core` is what web_host.cpp exports.
'use strict';

// The values of PointerInput::Action and of Key.
const POINTER_ACTIONS = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
const KEYS = { Escape: 1, BrowserBack: 1, GoBack: 1, Home: 2, BrowserHome: 2, ContextMenu: 3, m: 3, M: 3 };
const FRAME_MS = 17;

const canvas = document.getElementById('game');
const safeArea = document.getElementById('safe-area');
const notice = document.getElementById('notice');
const keysDown = new Set();

let core;
let audio;
let running = false;
let hasContext = true;
let passedUpTo = null; // null while the game stands still
let frameRequest = 0;
let wakeTimer = 0;

function say(sentence) {
  notice.querySelector('p').textContent = sentence;
  notice.hidden = false;
}

// Browsers allow sound only from within a tap or the end of a drag.
function wakeAudio() {
  if (!window.AudioContext) return;
  audio ??= new AudioContext();
  if (audio.state !== 'running') audio.resume().catch(() => {});
}

const device = {
  playSound(samples, rate) {
    if (!audio) return;
    const buffer = audio.createBuffer(1, samples.length, rate);
    buffer.getChannelData(0).set(Float32Array.from(samples, (sample) => sample / 32768));
    const source = new AudioBufferSourceNode(audio, { buffer });
    source.connect(audio.destination);
    source.start();
  },
  hasShareSheet: () => Boolean(navigator.share),
  share: (title, text) => navigator.share({ title, text }).catch(() => {}),
  openAddress: (address, windowName) => window.open(address, windowName, 'noopener'),
  // Not navigator.clipboard: pages without a share sheet are mostly plain http, and lack that too.
  copyText(text) {
    const field = Object.assign(document.createElement('textarea'), { value: text, readOnly: true });
    document.body.append(field);
    field.select();
    const copied = document.execCommand('copy');
    field.remove();
    return copied;
  },
  exit() {
    running = false;
    say('Goodbye! Tap to play again.');
    notice.addEventListener('pointerdown', startRun, { once: true });
    // A page may close only a window in which it is all the history.
    if (history.length === 1) window.close();
  },
};

function passTime() {
  const now = performance.now();
  if (passedUpTo !== null) core._advance(now - passedUpTo);
  passedUpTo = running && hasContext && !document.hidden ? now : null;
}

function requestFrame() {
  clearTimeout(wakeTimer);
  frameRequest ||= requestAnimationFrame(frame);
}

function frame() {
  frameRequest = 0;
  passTime();
  if (passedUpTo === null) return;
  core._draw();
  canvas.style.cursor = core._showsHandCursor() ? 'pointer' : '';
  const wait = core._untilNextWake();
  if (wait > FRAME_MS) wakeTimer = setTimeout(requestFrame, wait - (performance.now() - passedUpTo));
  else if (wait >= 0) requestFrame();
}

// Every event finds the game's time up to date, and is followed by a frame.
function on(target, type, handle) {
  target.addEventListener(type, (event) => {
    passTime();
    handle(event);
    requestFrame();
  });
}

function resize() {
  const whole = canvas.getBoundingClientRect();
  const safe = safeArea.getBoundingClientRect();
  const pixels = (length) => Math.round(length * devicePixelRatio);
  canvas.width = pixels(whole.width);
  canvas.height = pixels(whole.height);
  core._resize(canvas.width, canvas.height, ...[safe.x, safe.y, safe.width, safe.height].map(pixels));
  core._draw(); // a resized canvas is blank
}

function handlePointer(event) {
  if (event.type === 'pointerdown') {
    if (event.button !== 0 || !hasContext) return;
    canvas.setPointerCapture(event.pointerId);
  }
  if (event.type === 'pointerup') wakeAudio();
  const [x, y] = [event.clientX, event.clientY].map((length) => length * devicePixelRatio);
  core._handlePointer(POINTER_ACTIONS[event.type], event.pointerId, x, y);
}

// The release of a key that went down elsewhere, such as in the share sheet, is not for the game.
function handleKey(event) {
  const isShortcut = event.ctrlKey || event.metaKey || event.altKey;
  if (event.type === 'keydown' && !isShortcut) keysDown.add(event.code);
  if (event.type === 'keyup' && keysDown.delete(event.code)) core._releaseKey(KEYS[event.key] ?? 0);
}

function loseFocus() {
  keysDown.clear();
  core._loseFocus();
}

function listen() {
  for (const type of Object.keys(POINTER_ACTIONS)) on(canvas, type, handlePointer);
  for (const type of ['keydown', 'keyup']) on(window, type, handleKey);
  on(window, 'blur', loseFocus);
  on(document, 'visibilitychange', () => document.hidden && loseFocus());
  on(window, 'resize', resize);
  on(canvas, 'webglcontextlost', (event) => {
    event.preventDefault(); // asks for it back
    hasContext = false;
    core._contextLost();
  });
  on(canvas, 'webglcontextrestored', () => {
    hasContext = true;
    core._contextReady();
  });
  // Turning a phone upside down moves the notch without resizing the window.
  new ResizeObserver(resize).observe(safeArea);
  if (screen.orientation) on(screen.orientation, 'change', resize);
}

function startRun() {
  core._startRun();
  running = true;
  passedUpTo = null;
  resize();
  notice.hidden = true;
  requestFrame();
}

async function main() {
  window.addEventListener('contextmenu', (event) => event.preventDefault());
  core = await loadTobrinzel({ device });
  if (!core._createContext()) {
    say('This browser cannot show the game, because it has no WebGL.');
    return;
  }
  core._contextReady();
  startRun();
  listen();
}

main().catch(loadFailed); // in index.html
