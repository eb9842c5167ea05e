// Every picture of the game. In C++ each is a constant in its group's namespace, with its name in
// camel case: animals::blackBird, backdrops::savanna, drawings::disc, menuCards::level4.

import { readdirSync } from 'node:fs';

import { extent, inkOf, readSvg } from './bake/svg.mjs';

// By their names in the picture package.
const ANIMALS = `
  lion giraffe rhinoceros crocodile
  zebra bug tiger black-bird
  rabbit elephant frog
  lady-beetle honeybee butterfly snail
  cow rooster pig goose
  octopus tropical-fish dolphin turtle
  deer hedgehog chipmunk fox
  penguin seal polar-bear orca
  monkey parrot sloth leopard
  camel lizard kangaroo scorpion
  flamingo swan
  owl bat raccoon mouse
  sauropod t-rex mammoth dodo
`.trim().split(/\s+/);

const MENU_CARDS = [
  // level, animal, sky, ground
  [1, 'lion', '#ffe3a3', '#f2c572'],
  [4, 'zebra', '#e2f5cf', '#a9d68c'],
  [7, 'frog', '#c9ecfb', '#7fcbe8'],
  [10, 'lady-beetle', '#ffe3ee', '#b9e29a'],
  [13, 'cow', '#bfe6fb', '#b5db7c'],
  [16, 'octopus', '#74cbea', '#f6e6b8'],
  [19, 'hedgehog', '#fde9c4', '#eeb679'],
  [22, 'penguin', '#b5d9f7', '#eef8ff'],
  [23, 'monkey', '#a5dfb4', '#5fb883'],
  [25, 'kangaroo', '#ffd2b3', '#f9e0a8'],
  [28, 'flamingo', '#e6d9fa', '#9fe0dc'],
  [31, 'panda', '#cfe0f8', '#9db9e3'],
  [34, 'owl', '#4a5596', '#6877b5'],
  [37, 'sauropod', '#fbd5d0', '#d9cf94'],
];

const JIGSAW_PIECES = ['first', 'second', 'third', 'fourth'];

const ANIMAL_SIDE = 138; // at most, in stage pixels
const ANIMAL_RADIUS = 77; // at most, so that it fits its round card

// The middle of the smallest circle around some points, and its radius.
function circleAround(points) {
  let centre = points[0];
  const distance = ([x, y]) => (x - centre[0]) ** 2 + (y - centre[1]) ** 2;
  const farthest = () => points.reduce((a, b) => (distance(b) > distance(a) ? b : a));
  for (let step = 2; step < 200; step++) {
    const towards = farthest();
    centre = centre.map((value, axis) => value + (towards[axis] - value) / step);
  }
  return { centre, radius: Math.sqrt(distance(farthest())) };
}

// Centred on its origin and outlined like a sticker, so that it stands out from any ground.
async function animal(name) {
  const use = `<use href="#noto-${name}"/>`;
  const ink = await inkOf({ box: [-64, -124, 128, 128], body: use });
  const { centre, radius } = circleAround(ink);
  const reach = Math.max(
    ...[0, 1].flatMap((axis) => extent(ink, axis).map((end) => Math.abs(end - centre[axis]))),
  );
  const scale = Math.min(ANIMAL_SIDE / 2 / reach, ANIMAL_RADIUS / radius);
  const fit = `scale(${scale}) translate(${-centre[0]} ${-centre[1]})`;
  const body = `<g filter="url(#sticker)"><g transform="${fit}">${use}</g></g>`;
  return { box: [-90, -90, 180, 180], body };
}

async function menuCard([level, name, sky, ground]) {
  const { box, body } = readSvg('templates/menu-card.svg');
  const values = { level, sky, ground, animal: (await animal(name)).body };
  return [`level${level}`, { box, body: body.replace(/\{(\w+)\}/g, (_, key) => values[key]) }];
}

// All of them lie where the finished picture does, in the stage's coordinates.
function jigsaw() {
  const { box, body } = readSvg('templates/jigsaw.svg');
  const drawing = (shown) => ({ box, body: body + shown });
  const cutOut = (outline, finish) => `
    <clipPath id="cut"><use href="#${outline}"/></clipPath>
    <g clip-path="url(#cut)"><use href="#picture"/><use href="#${outline}" ${finish}/></g>`;
  const bright = 'fill="none" stroke="#fff" stroke-width="6"';
  const pale = 'fill="#fffaf0" fill-opacity=".7" stroke="#b08454" stroke-width="3"';
  return [
    ['board', drawing('<use href="#board"/>')],
    ['finished', drawing(`${cutOut('whole', 'fill="none"')}<use href="#frame"/>`)],
    ...JIGSAW_PIECES.flatMap((piece) => [
      [piece, drawing(cutOut(piece, bright))],
      [`${piece}-place`, drawing(cutOut(piece, pale))],
    ]),
  ];
}

const folder = (name) =>
  readdirSync(new URL(name, import.meta.url))
    .filter((file) => file.endsWith('.svg'))
    .map((file) => [file.replace('.svg', ''), readSvg(`${name}/${file}`)]);

export async function pictures() {
  const group = (name, options, members) =>
    members.map(([member, drawing]) => ({ group: name, name: member, drawing, ...options }));
  const animals = await Promise.all(ANIMALS.map(async (name) => [name, await animal(name)]));
  return [
    ...group('animals', { density: 3 }, animals),
    ...group('backdrops', { density: 2, opaque: true }, folder('backdrops')),
    ...group('drawings', { density: 3 }, folder('drawings')),
    ...group('jigsaw', { density: 3 }, jigsaw()),
    ...group('menuCards', { density: 3 }, await Promise.all(MENU_CARDS.map(menuCard))),
  ];
}
