// Where to drag and tap: { levels: [[{ from, to }]], and a point for each button by its name }

import { execFileSync } from 'node:child_process';

import { projectFile } from './programs.mjs';

export const walkthrough = JSON.parse(execFileSync(projectFile('build/dev/tests/walkthrough')));
