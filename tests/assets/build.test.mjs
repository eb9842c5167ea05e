// Mistakes that must stop the build, with a message that names them.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import test from 'node:test';

import { bakePicture } from '../../assets/bake/raster.mjs';
import { projectFile } from '../support/programs.mjs';

test('a faulty drawing is refused by name', async () => {
  for (const [body, message] of [
    ['<use href="#noto-yeti"/>', /cave: the picture package has no "yeti"/],
    ['<use href="#stalactite"/>', /cave: nothing is called "#stalactite"/],
    ['<rect width="4" height="8"/>', /cave: its top edge is not one plain colour/],
  ]) {
    const drawing = { box: [0, 0, 8, 8], body };
    await assert.rejects(bakePicture({ name: 'cave', drawing, density: 1, opaque: true }), message);
  }
});

test('only a store page passes as STORE_PAGE_ADDRESS', () => {
  for (const [address, passes] of [
    ['https://store.example/store/apps/details?id=org.example.full_2', true],
    ['http://store.example/store/apps/details?id=a', false],
    ['https://store.example/other?id=a', false],
    ['https://store.example/store/apps/details?key=a', false],
    ['https://store.example/store/apps/details?id=', false],
    ['https://store.example/store/apps/details?id=a&b="c"', false],
  ]) {
    const check = projectFile('cmake/store_page_address.cmake');
    const { status, stderr } = spawnSync('cmake', [`-DSTORE_PAGE_ADDRESS=${address}`, '-P', check]);
    assert.equal(status === 0, passes, address);
    if (!passes) assert.match(String(stderr), /STORE_PAGE_ADDRESS must have the form/);
  }
});
