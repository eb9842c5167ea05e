// The licence notices that ship beside the program and with the web page.

import { existsSync, readFileSync } from 'node:fs';

import { packageFile } from '../fonts.mjs';

// The full text where this system has it, and its address elsewhere.
const textOf = (path, address) => (existsSync(path) ? readFileSync(path, 'utf8') : `See ${address}\n`);

export function notices() {
  const fontLicence = readFileSync(packageFile('@expo-google-fonts/lilita-one/LICENSE_FONT'), 'utf8');
  const sections = {
    'Noto Emoji (animals and props, scaled and outlined for this game)':
      'Copyright Google Inc. Licensed under the Apache License, Version 2.0.\n\n' +
      textOf('/usr/share/common-licenses/Apache-2.0', 'https://www.apache.org/licenses/LICENSE-2.0'),
    'Mouse Memoirs and Lilita One (fonts)':
      'Copyright (c) 2012 by Brian J. Bonislawsky DBA Astigmatic (AOETI),\n' +
      `with Reserved Font Name "Mouse Memoirs"\n\n${fontLicence}`,
    'GLM': textOf('/usr/share/doc/libglm-dev/copyright', 'https://github.com/g-truc/glm'),
    'stb_image and stb_truetype': 'By Sean Barrett and others. In the public domain.\n',
    'Emscripten and musl (web page only)':
      'Copyright (c) the Emscripten authors; copyright (c) Rich Felker and others.\n' +
      'Both under the MIT licence, whose text is given for GLM above.\n',
  };
  const section = ([title, text]) => `${title}\n${'='.repeat(title.length)}\n\n${text}`;
  return ['Tobrinzel contains the following.\n', ...Object.entries(sections).map(section)].join('\n');
}
