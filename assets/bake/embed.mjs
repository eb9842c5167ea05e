// Writes the assets as C++ constants, so that naming one that does not exist fails to compile.

import { readFileSync } from 'node:fs';

const camelCase = (name) => name.replace(/-(.)/g, (_, letter) => letter.toUpperCase());

export function embed({ pictures, sounds, fonts }) {
  const declarations = [];
  const definitions = [];

  // A string compiles many times faster than a list of numbers.
  const bytes = (data) => {
    const name = `kData${definitions.length}`;
    const text = Array.from(data, (byte) => `\\${byte.toString(8)}`).join('');
    definitions.push(`static const std::uint8_t ${name}[] = "${text}";`);
    return `{${name}, std::size_t{${data.length}}}`;
  };
  const numbers = (type, values) => {
    const name = `kData${definitions.length}`;
    definitions.push(`static const ${type} ${name}[] = {${values.join(',')}};`);
    return name;
  };
  const constant = (group, type, name, fields) => {
    const inGroup = (code) => (group ? `namespace ${group} { ${code} }` : code);
    declarations.push(inGroup(`extern const ${type} ${name};`));
    definitions.push(inGroup(`constinit const ${type} ${name}{${fields.join(', ')}};`));
  };

  for (const { group, name, box, density, palette, pixels, shape } of pictures) {
    const data = [numbers('std::uint32_t', palette), bytes(pixels), bytes(shape)];
    constant(group, 'Picture', camelCase(name), [...box, density, ...data]);
  }
  for (const { name, samples } of sounds) {
    constant('', 'Sound', name, [numbers('std::int16_t', samples)]);
  }
  for (const { name, family, path } of fonts) {
    constant('', 'FontAsset', name, [`"tobrinzel.${name}"`, `"${family}"`, bytes(readFileSync(path))]);
  }

  const file = (head, lines) =>
    ['// Written by the build.', head, 'namespace tobrinzel {', ...lines, '}', ''].join('\n');
  return {
    header: file('#pragma once\n#include "assets/asset.hpp"', declarations),
    source: file('#include "assets/assets.hpp"', definitions),
  };
}
