// The two embedded fonts: the names that the game knows them by, and the open faces behind them.

import { fileURLToPath } from 'node:url';

export const packageFile = (path) =>
  fileURLToPath(new URL(`../node_modules/${path}`, import.meta.url));

export const fonts = [
  {
    name: 'DimboText_6',
    family: 'Dimbo',
    path: packageFile('@expo-google-fonts/mouse-memoirs/MouseMemoirs_400Regular.ttf'),
  },
  {
    name: 'Font_7',
    family: 'Eras Bold ITC',
    path: packageFile('@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf'),
  },
];
