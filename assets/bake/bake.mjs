// Turns the pictures, sounds and fonts into C++ for the build to embed.
//
//   node bake.mjs OUT
//
// writes OUT/assets/assets.hpp and .cpp, OUT/NOTICES.txt and the home-screen icon OUT/icon.png.

import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { fonts } from '../fonts.mjs';
import { pictures } from '../pictures.mjs';
import { sounds } from '../sounds.mjs';
import { embed } from './embed.mjs';
import { notices } from './notices.mjs';
import { quantise } from './palette.mjs';
import { bakePicture } from './raster.mjs';
import { readSvg, render } from './svg.mjs';

try {
  const out = process.argv[2];
  const baked = await Promise.all((await pictures()).map(bakePicture));
  const { header, source } = embed({ pictures: baked, sounds, fonts });
  mkdirSync(join(out, 'assets'), { recursive: true });
  writeFileSync(join(out, 'assets/assets.hpp'), header);
  writeFileSync(join(out, 'assets/assets.cpp'), source);
  writeFileSync(join(out, 'NOTICES.txt'), notices());
  const icon = await render(readSvg('templates/icon.svg'), 2);
  writeFileSync(join(out, 'icon.png'), await quantise(icon.asPng()));
} catch (error) {
  console.error(`Cannot bake the assets: ${error.message}`);
  process.exit(1);
}
