// The line heard: the picture's view played from left to right as a tone
// whose pitch follows the line's height in the view, two octaves from its
// bottom edge to its top. Below the x-axis a second voice (a triangle wave,
// reedier than the sine above) takes over, so that the crossing is heard; a
// vertical line is a glide from the bottom to the top in a voice of its
// own, a pulsing one; each dot and the y-intercept in view is a click at the
// moment the sweep passes it. Where the line is out of view, nothing
// sounds, as nothing is drawn.
//
// schedule(context, sound, start) builds the sound on any BaseAudioContext,
// an AudioContext to hear or an OfflineAudioContext to render, and gives
// its length in seconds; sound is the picture's own account of what it
// drew (createLinePicture's sound()). play(sound) plays it now, in place of
// whatever was playing.

export const lineSound = (function () {
  const LOWEST_HERTZ = 220;
  const HIGHEST_HERTZ = 880;
  const ACROSS_SECONDS = 3;
  const ONE_POINT_SECONDS = 1;
  const LOUDNESS = 0.25;
  // A voice comes in and goes out over this long, so that only the marks
  // click.
  const EDGE_SECONDS = 0.01;
  const CLICK_SECONDS = 0.004;
  const CLICK_LOUDNESS = 0.8;
  const PULSES_PER_SECOND = 8;

  function pitchAt(y, plot) {
    const share = Math.min(1, Math.max(0, (plot.top + plot.height - y) / plot.height));
    return LOWEST_HERTZ * (HIGHEST_HERTZ / LOWEST_HERTZ) ** share;
  }

  // A voice gliding from one pitch to the other between two moments, in
  // and out over EDGE_SECONDS. The glide is exponential in time, which is
  // linear in height, as the line is.
  function glide(context, destination, { type, from, to, startAt, endAt, pulsing = false }) {
    const oscillator = context.createOscillator();
    oscillator.type = type;
    oscillator.frequency.setValueAtTime(from, startAt);
    oscillator.frequency.exponentialRampToValueAtTime(to, endAt);
    const envelope = context.createGain();
    const edge = Math.min(EDGE_SECONDS, (endAt - startAt) / 4);
    envelope.gain.setValueAtTime(0, startAt);
    envelope.gain.linearRampToValueAtTime(LOUDNESS, startAt + edge);
    envelope.gain.setValueAtTime(LOUDNESS, endAt - edge);
    envelope.gain.linearRampToValueAtTime(0, endAt);
    let input = envelope;
    if (pulsing) {
      // The loudness swings between 0.3 and 1 of the voice's, never to
      // silence, so that the pitch is heard throughout.
      const swing = context.createGain();
      swing.gain.value = 0.65;
      const pulse = context.createOscillator();
      pulse.frequency.value = PULSES_PER_SECOND;
      const depth = context.createGain();
      depth.gain.value = 0.35;
      pulse.connect(depth).connect(swing.gain);
      swing.connect(envelope);
      pulse.start(startAt);
      pulse.stop(endAt);
      input = swing;
    }
    oscillator.connect(input);
    envelope.connect(destination);
    oscillator.start(startAt);
    oscillator.stop(endAt + EDGE_SECONDS);
  }

  function click(context, destination, at, noise) {
    const source = context.createBufferSource();
    source.buffer = noise;
    source.connect(destination);
    // On a sample of its own: between two, the burst would be smoothed
    // into the tone.
    source.start(Math.round(at * context.sampleRate) / context.sampleRate);
  }

  // A burst of alternating samples dying away: far above the tone, so that
  // it stands out from it.
  function clickSamples(context) {
    const length = Math.max(8, Math.round(context.sampleRate * CLICK_SECONDS));
    const buffer = context.createBuffer(1, length, context.sampleRate);
    const samples = buffer.getChannelData(0);
    for (let index = 0; index < length; index += 1) {
      samples[index] = (index % 2 === 0 ? 1 : -1) * CLICK_LOUDNESS * (1 - index / length);
    }
    return buffer;
  }

  function voiceAt(y, sound) {
    const below = sound.xAxisAt === null ? sound.belowAxis : y > sound.xAxisAt;
    return below ? 'triangle' : 'sine';
  }

  // Left to right: the line's part in view, split where it crosses the
  // x-axis, each side in its own voice.
  function sweepAcross(context, destination, sound, start, noise) {
    const { plot } = sound;
    const timeAt = (x) => start + ((x - plot.left) / plot.width) * ACROSS_SECONDS;
    if (sound.line) {
      const [left, right] = [sound.line.from, sound.line.to].sort((one, other) => one.x - other.x);
      const parts = [[left, right]];
      const axis = sound.xAxisAt;
      if (axis !== null && (left.y - axis) * (right.y - axis) < 0) {
        const share = (axis - left.y) / (right.y - left.y);
        const crossing = { x: left.x + share * (right.x - left.x), y: axis };
        parts.splice(0, 1, [left, crossing], [crossing, right]);
      }
      for (const [from, to] of parts) {
        if (timeAt(to.x) - timeAt(from.x) <= 0) continue;
        const type = voiceAt((from.y + to.y) / 2, sound);
        glide(context, destination, {
          type,
          from: pitchAt(from.y, plot),
          to: pitchAt(to.y, plot),
          startAt: timeAt(from.x),
          endAt: timeAt(to.x),
        });
      }
    }
    for (const mark of sound.marks) click(context, destination, timeAt(mark.x), noise);
    return ACROSS_SECONDS;
  }

  // Bottom to top, in the pulsing voice.
  function sweepUp(context, destination, sound, start, noise) {
    const { plot } = sound;
    const timeAt = (y) => start + ((plot.top + plot.height - y) / plot.height) * ACROSS_SECONDS;
    if (sound.line) {
      glide(context, destination, {
        type: 'sine',
        from: LOWEST_HERTZ,
        to: HIGHEST_HERTZ,
        startAt: start,
        endAt: start + ACROSS_SECONDS,
        pulsing: true,
      });
    }
    for (const mark of sound.marks) click(context, destination, timeAt(mark.y), noise);
    return ACROSS_SECONDS;
  }

  // The one point: its height as a tone, and a click in the middle.
  function onePoint(context, destination, sound, start, noise) {
    const [mark] = sound.marks;
    if (!mark) return 0;
    const pitch = pitchAt(mark.y, sound.plot);
    glide(context, destination, {
      type: voiceAt(mark.y, sound),
      from: pitch,
      to: pitch,
      startAt: start,
      endAt: start + ONE_POINT_SECONDS,
    });
    click(context, destination, start + ONE_POINT_SECONDS / 2, noise);
    return ONE_POINT_SECONDS;
  }

  function schedule(context, sound, start = context.currentTime, destination = context.destination) {
    const noise = clickSamples(context);
    if (sound.kind === 'vertical') return sweepUp(context, destination, sound, start, noise);
    if (sound.kind === 'same-point') return onePoint(context, destination, sound, start, noise);
    return sweepAcross(context, destination, sound, start, noise);
  }

  let context = null;
  let playing = null;

  function play(sound) {
    if (!context) context = new AudioContext();
    if (context.state === 'suspended') context.resume();
    if (playing) playing.disconnect();
    playing = context.createGain();
    playing.connect(context.destination);
    return schedule(context, sound, context.currentTime + 0.05, playing);
  }

  return { schedule, play };
})();
