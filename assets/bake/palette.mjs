// Flat pictures look the same with 256 colours, at a third of the size and of the time to decode.

import { execFile } from 'node:child_process';
import { deflateSync, inflateSync } from 'node:zlib';

// From a PNG to a PNG with a palette.
export function quantise(png) {
  return new Promise((resolve, reject) => {
    const options = { encoding: 'buffer', maxBuffer: Infinity };
    const done = (error, output) => (error ? reject(error) : resolve(output));
    const child = execFile('pngquant', ['--nofs', '--strip', '--speed=3', '-'], options, done);
    child.stdin.on('error', reject).end(png);
  });
}

function chunksOf(png) {
  const chunks = {};
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) {
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + png.readUInt32BE(at));
    chunks[type] = Buffer.concat([chunks[type] ?? Buffer.alloc(0), data]);
  }
  return chunks;
}

// From a PNG with a palette to the fields `palette` and `pixels` of a Picture.
export function unpack(png) {
  const { IHDR, PLTE, tRNS = [], IDAT } = chunksOf(png);
  const palette = Array.from({ length: PLTE.length / 3 }, (_, i) => {
    const alpha = tRNS[i] ?? 255;
    const colour = Array.from(PLTE.subarray(3 * i, 3 * i + 3), (value) => Math.round((value * alpha) / 255));
    return Buffer.from([...colour, alpha]).readUInt32LE();
  });

  const [width, height, depth] = [IHDR.readUInt32BE(0), IHDR.readUInt32BE(4), IHDR[8]];
  const rows = inflateSync(IDAT);
  const indices = Buffer.alloc(width * height);
  for (let y = 0; y < height; y++) {
    const row = rows.subarray((y * rows.length) / height);
    if (row[0] !== 0) throw new Error('pngquant wrote filtered rows');
    for (let x = 0, bit = 8; x < width; x++, bit += depth) {
      indices[y * width + x] = (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
    }
  }
  return { palette, pixels: deflateSync(indices, { level: 9 }) };
}
