// The two sounds, each a few struck notes.

const SAMPLE_RATE = 22050; // Sound::kSampleRate
const PEAK = 0.24; // of full scale: four can peak at the same instant and not clip
const RELEASE = 0.12; // seconds over which the tail fades to silence

// `notes` are [start in seconds, pitch in Hz]; `overtones` the strengths of a note's harmonics.
function synthesise({ seconds, attack, decay, overtones, notes }) {
  const note = (age, pitch) => {
    if (age <= 0) return 0;
    const tone = (sum, strength, i) => sum + strength * Math.sin(2 * Math.PI * pitch * (i + 1) * age);
    return Math.min(1, age / attack) * Math.exp(-age / decay) * overtones.reduce(tone, 0);
  };
  const wave = Array.from({ length: Math.round(seconds * SAMPLE_RATE) }, (_, i) => {
    const time = i / SAMPLE_RATE;
    const chord = notes.reduce((sum, [start, pitch]) => sum + note(time - start, pitch), 0);
    return chord * Math.min(1, (seconds - time) / RELEASE);
  });
  const peak = wave.reduce((most, value) => Math.max(most, Math.abs(value)), 0);
  return wave.map((value) => Math.round((value / peak) * PEAK * 32767));
}

export const sounds = [
  {
    // A bright chime that climbs a major chord.
    name: 'MatchSound',
    samples: synthesise({
      seconds: 0.7,
      attack: 0.004,
      decay: 0.13,
      overtones: [1, 0.25, 0.08],
      notes: [[0, 784], [0.07, 988], [0.14, 1175], [0.21, 1568]],
    }),
  },
  {
    // A soft "uh-oh". The overtones carry it on a phone's small speaker.
    name: 'FlubSound',
    samples: synthesise({
      seconds: 0.55,
      attack: 0.025,
      decay: 0.11,
      overtones: [1, 0.4, 0.12],
      notes: [[0, 294], [0.16, 247]],
    }),
  },
];
