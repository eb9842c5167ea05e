export const LEVELS = 14;

// A point of the stage on the menu's card of that index.
export const cardAt = (index) => [90 + 155 * (index % 5), 84 + 157 * Math.floor(index / 5)];

export const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
