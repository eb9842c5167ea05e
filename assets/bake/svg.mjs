// Renders our SVG sources. Each may <use> what props.svg defines, and any picture of the picture
// package as "#noto-NAME": 128 units square, standing on its origin.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { renderAsync } from '@resvg/resvg-js';

import { fonts } from '../fonts.mjs';

const { icons } = createRequire(import.meta.url)('@iconify-json/noto/icons.json');

// A source file as { box: [left, top, width, height], body }.
export function readSvg(path) {
  const text = readFileSync(new URL(`../${path}`, import.meta.url), 'utf8');
  const [found, box, body] = text.match(/<svg[^>]*viewBox="([^"]+)"[^>]*>(.*)<\/svg>/s) ?? [];
  if (!found) throw new Error(`${path} has no <svg> with a viewBox`);
  return { box: box.split(' ').map(Number), body };
}

const props = readSvg('props.svg').body;

function packagePicture(name) {
  if (!icons[name]) throw new Error(`the picture package has no "${name}"`);
  // Two pictures of the package may use the same id.
  const body = icons[name].body.replace(/(id="|href="#|url\(#)/g, `$1${name}-`);
  return `<g id="noto-${name}" transform="translate(-64 -124)">${body}</g>`;
}

function withDefinitions(body) {
  const used = new Set([...body.matchAll(/(?:href="|url\()#([\w-]+)/g)].map((match) => match[1]));
  let result = props + body;
  for (const id of used) {
    if (id.startsWith('noto-')) result += `<defs>${packagePicture(id.slice('noto-'.length))}</defs>`;
    else if (!result.includes(`id="${id}"`)) throw new Error(`nothing is called "#${id}"`);
  }
  return result;
}

// Gives { width, height, pixels, asPng() }.
export async function render({ box, body }, density) {
  const size = `width="${box[2] * density}" height="${box[3] * density}"`;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box.join(' ')}" ${size}>`;
  const font = { loadSystemFonts: false, fontFiles: fonts.map((each) => each.path) };
  return renderAsync(`${svg}${withDefinitions(body)}</svg>`, { font });
}

// Where a drawing has ink: the middle of every unit square in which it draws, as [x, y].
export async function inkOf(drawing) {
  const { width, pixels } = await render(drawing, 1);
  const points = [];
  for (let i = 0; i * 4 < pixels.length; i++) {
    if (pixels[i * 4 + 3] === 0) continue;
    points.push([drawing.box[0] + (i % width) + 0.5, drawing.box[1] + Math.floor(i / width) + 0.5]);
  }
  if (points.length === 0) throw new Error('it draws nothing');
  return points;
}

// The least and the greatest coordinate of some points along one axis.
export function extent(points, axis) {
  return [Math.min, Math.max].map((pick) =>
    points.reduce((best, point) => pick(best, point[axis]), points[0][axis]),
  );
}
