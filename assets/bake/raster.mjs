// Makes of a drawing what the game embeds: its pixels, its place, and its shape for hit tests.

import { quantise, unpack } from './palette.mjs';
import { extent, inkOf, render } from './svg.mjs';

const SHAPE_CELL = 2; // Picture::kShapeCell

// Cuts the box down to the ink, in whole cells, and leaves a clear rim for smooth edges.
async function trimmed(drawing) {
  const ink = await inkOf(drawing);
  const [[left, right], [top, bottom]] = [0, 1].map((axis) => {
    const [least, most] = extent(ink, axis).map((value) => Math.floor(value / SHAPE_CELL));
    return [(least - 1) * SHAPE_CELL, (most + 2) * SHAPE_CELL];
  });
  return { ...drawing, box: [left, top, right - left, bottom - top] };
}

function shapeOf({ width, height, pixels }, density) {
  const step = SHAPE_CELL * density;
  const bits = Buffer.alloc(Math.ceil(((width / step) * (height / step)) / 8));
  let bit = 0;
  for (let y = step / 2; y < height; y += step) {
    for (let x = step / 2; x < width; x += step, bit++) {
      if (pixels[(y * width + x) * 4 + 3] >= 128) bits[bit >> 3] |= 1 << (bit & 7);
    }
  }
  return bits;
}

// On a tall screen a backdrop's first and last row are drawn out; any detail there would streak.
function requirePlainEdges({ width, height, pixels }) {
  for (const [edge, row] of [['top', 0], ['bottom', height - 1]]) {
    const bytes = pixels.subarray(row * width * 4, (row + 1) * width * 4);
    if (bytes.some((value, i) => Math.abs(value - bytes[i % 4]) > 2)) {
      throw new Error(`its ${edge} edge is not one plain colour`);
    }
  }
}

export async function bakePicture({ group, name, drawing, density, opaque = false }) {
  try {
    const cut = opaque ? drawing : await trimmed(drawing);
    const image = await render(cut, density);
    if (opaque) requirePlainEdges(image);
    const shape = opaque ? Buffer.alloc(0) : shapeOf(image, density);
    return { group, name, box: cut.box, density, shape, ...unpack(await quantise(image.asPng())) };
  } catch (error) {
    throw new Error(`${name}: ${error.message}`);
  }
}
