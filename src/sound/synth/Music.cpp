// Music beds and jingles: a small band (drums, bass, chords, a plucked lead) playing a chord
// progression, rendered so the loop's end runs straight into its start, and short stingers.

#include "sound/synth/Sounds.h"

#include <algorithm>
#include <array>

namespace sound::synth {

namespace {

// --- instruments: each renders one note into its own buffer ---

Buffer KickDrum(float gain) {
	Buffer b = Silence(0.3f);
	float phase = 0.0f;
	for (size_t i = 0; i < b.size(); ++i) {
		const float t = i / kRate;
		// The phase is summed step by step because the pitch moves: it starts at 158 Hz, is near
		// 88 Hz after 0.03 s and settles towards 48 Hz. Computing the sine from the current pitch
		// times t would bend the sweep wrongly.
		phase += kTwoPi * (48.0f + 110.0f * std::exp(-t / 0.03f)) / kRate;
		b[i] = gain * std::sin(phase) * Decay(t, 0.22f);
	}
	return b;
}

Buffer SnareDrum(float gain, Noise &noise) {
	Buffer b = Silence(0.25f);
	Biquad band = Biquad::BandPass(1900.0f, 0.7f);
	for (size_t i = 0; i < b.size(); ++i) {
		const float t = i / kRate;
		// The 185 Hz tone gets a shorter decay than the noise, so the drum's body is heard at the
		// strike and the rattle outlasts it.
		b[i] = gain * (band.Process(noise.White()) * 1.3f * Decay(t, 0.16f) + 0.5f * std::sin(kTwoPi * 185.0f * t) * Decay(t, 0.07f));
	}
	return b;
}

Buffer HiHat(float gain, float decay, Noise &noise) {
	// The buffer follows the decay with room for the tail: a decay of 0.05 s gives 0.065 s.
	Buffer b = Silence(decay * 1.3f);
	Biquad high = Biquad::HighPass(7000.0f);
	for (size_t i = 0; i < b.size(); ++i) {
		b[i] = gain * high.Process(noise.White()) * Decay(i / kRate, decay);
	}
	return b;
}

Buffer Crash(float gain, Noise &noise) {
	Buffer b = Silence(1.4f);
	Biquad high = Biquad::HighPass(4500.0f);
	for (size_t i = 0; i < b.size(); ++i) {
		b[i] = gain * high.Process(noise.White()) * Decay(i / kRate, 1.3f);
	}
	return b;
}

// Round synth bass: saw through a low-pass, plucked.
Buffer Bass(float note, float length, float gain) {
	Buffer b = Silence(length + 0.1f);
	Biquad low = Biquad::LowPass(520.0f, 1.1f);
	float phase = 0.0f;
	const float f = Midi(note);
	for (size_t i = 0; i < b.size(); ++i) {
		const float t = i / kRate;
		// Attack, hold and release add up to length + 0.055 s, which fits the buffer's length +
		// 0.1 s, so the note reaches silence before the buffer ends.
		const float env = Envelope(t, 0.005f, length * 0.6f, length * 0.4f + 0.05f) * (0.6f + 0.4f * Decay(t, 0.3f));
		b[i] = gain * env * (low.Process(Saw(phase, f)) + 0.5f * std::sin(kTwoPi * f * t));
	}
	return b;
}

// Warm pad: two detuned saws per note, softly filtered.
Buffer Pad(const std::vector<float> &notes, float length, float gain) {
	Buffer b = Silence(length + 0.3f);
	for (float note : notes) {
		// The two saws lie 0.16 semitone apart, about 4 Hz at 440 Hz, and their slow beating gives
		// the pad its width.
		for (float detune : { -0.08f, 0.08f }) {
			Biquad low = Biquad::LowPass(1500.0f, 0.7f);
			// Keeps the fraction of a cycle, so chord notes start at different points of the wave
			// instead of all peaking together: note 60 gives 7.4 and starts at 0.4, note 64 gives
			// 8.88 and starts at 0.88.
			float phase = (note - 40.0f) * 0.37f - std::floor((note - 40.0f) * 0.37f);
			const float f = Midi(note + detune);
			for (size_t i = 0; i < b.size(); ++i) {
				const float t = i / kRate;
				b[i] += gain * Envelope(t, 0.08f, length - 0.08f, 0.3f) * low.Process(Saw(phase, f));
			}
		}
	}
	return b;
}

// Bell-like pluck: two-operator FM whose brightness dies away.
Buffer Bell(float note, float decay, float gain, float ratio = 2.0f, float index = 2.5f) {
	Buffer b = Silence(decay * 1.2f);
	const float f = Midi(note);
	for (size_t i = 0; i < b.size(); ++i) {
		const float t = i / kRate;
		// The 10 s hold outlasts every bell made here, so the envelope only adds a 3 ms rise that
		// keeps the start from clicking.
		const float env = Decay(t, decay) * Envelope(t, 0.003f, 10.0f, 0.0f);
		const float mod = index * Decay(t, decay * 0.5f) * std::sin(kTwoPi * f * ratio * t);
		b[i] = gain * env * std::sin(kTwoPi * f * t + mod);
	}
	return b;
}

// Brass: a saw whose filter opens with the note.
Buffer Brass(float note, float length, float gain, float vibrato = 0.0f) {
	Buffer b = Silence(length + 0.15f);
	float phase = 0.0f;
	for (size_t i = 0; i < b.size(); ++i) {
		const float t = i / kRate;
		const float env = Envelope(t, 0.03f, length - 0.03f, 0.12f);
		// The vibrato depth is a fraction of the pitch and grows over the first 0.3 s, so short
		// notes stay nearly straight.
		const float f = Midi(note) * (1.0f + vibrato * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t / 0.3f));
		b[i] = Saw(phase, f) * env;
	}
	// Brightness follows the envelope: filter in short blocks.
	Biquad low = Biquad::LowPass(800.0f);
	for (size_t i = 0; i < b.size(); ++i) {
		if (i % 256 == 0) {
			const float t = i / kRate;
			const float cutoff = 700.0f + 2600.0f * Envelope(t, 0.05f, length * 0.5f, length * 0.5f);
			Biquad next = Biquad::LowPass(cutoff);
			// The new filter takes over the old one's memory; starting each block of 256 samples
			// from an empty filter would click at every boundary. The cutoff moves between 700 and
			// 3300 Hz.
			low = next.WithStateOf(low);
		}
		b[i] = gain * low.Process(b[i]);
	}
	return b;
}

// --- the band ---

struct Chord {
	float				root;					// MIDI note of the bass
	std::array<float, 3> tones;				// pad voicing
};

// Progressions: warm I-V-vi-IV for the menu; a driving vi-IV-I-V for the fast bed.
constexpr Chord			kMenuChords[] = { { 48, { 60, 64, 67 } }, { 43, { 59, 62, 67 } }, { 45, { 60, 64, 69 } }, { 41, { 60, 65, 69 } } };
// The same four chords as the menu's, started from its third.
constexpr Chord			kFastChords[] = { { 45, { 60, 64, 69 } }, { 41, { 60, 65, 69 } }, { 48, { 60, 64, 67 } }, { 43, { 59, 62, 67 } } };

} // namespace

// Places every note by its time within the bar and mixes it in with wrapping on, so a note that
// rings past the last bar continues at the start. Style 0 is the menu bed and 1 the fast one. At
// 112 bpm a beat is 0.536 s, a bar 2.14 s and eight bars 17.14 s.
Buffer MusicLoop(float bpm, int bars, int style) {
	const float beat = 60.0f / bpm;
	const float bar = beat * 4.0f;
	Buffer out = Silence(MusicLoopSeconds(bpm, bars));
	// The fixed seed makes each render of a style come out the same.
	Noise noise(0x5EED + style);
	const Chord *chords = style == 0 ? kMenuChords : kFastChords;
	auto at = [&](float seconds) { return Samples(seconds); };

	for (int b = 0; b < bars; ++b) {
		// The progression repeats every four bars, so a bar count divisible by four ends on the
		// fourth chord and leads back to the first.
		const Chord &c = chords[b % 4];
		const float t0 = b * bar;
		// Drums.
		for (int q = 0; q < 4; ++q) {
			const bool kick = style == 1 || q == 0 || q == 2;
			if (kick) {
				Mix(out, KickDrum(0.9f), at(t0 + q * beat), 1.0f, true);
			}
			if (q == 1 || q == 3) {
				Mix(out, SnareDrum(0.5f, noise), at(t0 + q * beat), 1.0f, true);
			}
		}
		const int hats = style == 0 ? 8 : 16;
		for (int h = 0; h < hats; ++h) {
			// The odd steps are the louder ones, which puts the accent off the beat.
			const float accent = (h % 2 == 1) ? 1.0f : 0.6f;
			Mix(out, HiHat(0.18f * accent, style == 0 ? 0.05f : 0.03f, noise), at(t0 + h * bar / hats), 1.0f, true);
		}
		// Bass on eighths; the fast bed jumps octaves.
		for (int e = 0; e < 8; ++e) {
			const float note = c.root + ((style == 1 && e % 2 == 1) ? 12.0f : 0.0f);
			Mix(out, Bass(note, beat * 0.45f, 0.5f), at(t0 + e * beat * 0.5f), 1.0f, true);
		}
		// Chords.
		Mix(out, Pad({ c.tones[0], c.tones[1], c.tones[2] }, bar * 0.97f, style == 0 ? 0.09f : 0.06f), at(t0), 1.0f, true);
		// Lead: the second half of the loop adds an arpeggio over the chords.
		if (b >= bars / 2 || style == 1) {
			// Eight steps read only the first half of the pattern, which holds no 3, so the high
			// note below is heard in the fast bed alone.
			const int steps = style == 0 ? 8 : 16;
			static constexpr int kPattern[] = { 0, 1, 2, 1, 0, 2, 1, 2, 0, 1, 2, 3, 2, 1, 0, 1 };
			for (int s = 0; s < steps; ++s) {
				const int k = kPattern[s % 16];
				// A 3 is no index into the three tones; it means the first tone an octave higher.
				// The lead sits an octave above the pad, so with a first tone of 60, k = 0 plays
				// 72 and k = 3 plays 84.
				const float note = (k == 3 ? c.tones[0] + 12.0f : c.tones[k]) + 12.0f;
				Mix(out, Bell(note, style == 0 ? 0.45f : 0.25f, style == 0 ? 0.16f : 0.11f), at(t0 + s * bar / steps), 1.0f, true);
			}
		}
	}
	return out;
}

Buffer Horn(const std::vector<float> &notes, float noteLength, float lastLength) {
	float total = 0.2f;
	for (size_t i = 0; i < notes.size(); ++i) {
		// The last note has its own length. Three notes of 0.18 s ending on 0.7 s give 1.46 s with
		// the two spare 0.2 s, which also hold the last note's release. An empty list gives 0.4 s
		// of silence.
		total += i + 1 == notes.size() ? lastLength : noteLength;
	}
	Buffer out = Silence(total + 0.2f);
	float t = 0.0f;
	for (size_t i = 0; i < notes.size(); ++i) {
		const bool last = i + 1 == notes.size();
		// Earlier notes fill nine tenths of their slot, which sets repeated notes apart.
		const float len = last ? lastLength : noteLength * 0.9f;
		// Horns sound in octaves and a fifth, like a stadium's air horn.
		Mix(out, Brass(notes[i], len, 0.6f, last ? 0.006f : 0.0f), Samples(t));
		Mix(out, Brass(notes[i] - 12.0f, len, 0.35f, last ? 0.006f : 0.0f), Samples(t));
		t += last ? lastLength : noteLength;
	}
	return out;
}

Buffer WinJingle() {
	Buffer out = Silence(2.2f);
	Noise noise(0x3171);
	const float notes[] = { 72, 76, 79, 84 };
	for (int i = 0; i < 4; ++i) {
		Mix(out, Bell(notes[i], 0.5f, 0.5f), Samples(i * 0.11f));
		Mix(out, Brass(notes[i], 0.1f, 0.25f), Samples(i * 0.11f));
	}
	// The run's last note starts at 0.33 s, so the full chord lands just after it. Its bells last
	// 1.68 s and end at 2.16 s, inside the 2.2 s buffer.
	const float hit = 0.48f;
	for (float n : { 72.0f, 76.0f, 79.0f, 84.0f }) {
		Mix(out, Bell(n, 1.4f, 0.35f), Samples(hit));
		Mix(out, Brass(n - 12.0f, 1.0f, 0.2f, 0.004f), Samples(hit));
	}
	Mix(out, Bass(48, 1.0f, 0.6f), Samples(hit));
	Mix(out, KickDrum(0.8f), Samples(hit));
	Mix(out, Crash(0.35f, noise), Samples(hit));
	return out;
}

Buffer LoseJingle() {
	Buffer out = Silence(2.6f);
	const float notes[] = { 64, 62, 60 };
	for (int i = 0; i < 3; ++i) {
		Mix(out, Brass(notes[i], 0.36f, 0.45f), Samples(i * 0.42f));
	}
	// The held note takes the fourth slot, at 1.26 s, one semitone below the note before it.
	const float last = 3 * 0.42f;
	Mix(out, Brass(59, 1.1f, 0.45f, 0.012f), Samples(last));
	Mix(out, Pad({ 57, 60, 64 }, 1.2f, 0.12f), Samples(last));
	Mix(out, Bass(45, 1.1f, 0.5f), Samples(last));
	return out;
}

Buffer UnlockJingle() {
	Buffer out = Silence(1.5f);
	Noise noise(0x0A1C);
	const float notes[] = { 72, 76, 79, 84, 88, 91, 96 };
	for (int i = 0; i < 7; ++i) {
		Mix(out, Bell(notes[i], 0.6f, 0.4f, 3.0f, 1.5f), Samples(i * 0.055f));
	}
	// Sparkle: tiny high tinkles scattered over the tail.
	for (int i = 0; i < 18; ++i) {
		// The ratio of 3.5 is not whole, so the overtones are inharmonic and glassy. The latest
		// tinkle starts before 1.1 s and lasts 0.18 s, ending inside the 1.5 s buffer.
		Mix(out, Bell(noise.Range(96.0f, 108.0f), 0.15f, 0.12f, 3.5f, 0.8f), Samples(noise.Range(0.3f, 1.1f)));
	}
	return out;
}

Buffer DialogChime() {
	Buffer out = Silence(0.9f);
	Mix(out, Bell(76, 0.5f, 0.4f, 2.0f, 1.2f), 0);
	Mix(out, Bell(81, 0.7f, 0.4f, 2.0f, 1.2f), Samples(0.12f));
	return out;
}

Buffer Click(float pitch) {
	Buffer out = Silence(0.06f);
	// Seeding from the pitch gives each click its own noise, the same on every render.
	Noise noise(static_cast<uint32_t>(pitch));
	Biquad high = Biquad::HighPass(4000.0f);
	for (size_t i = 0; i < out.size(); ++i) {
		const float t = i / kRate;
		out[i] = 0.8f * std::sin(kTwoPi * pitch * t) * Decay(t, 0.025f) + 0.6f * high.Process(noise.White()) * Decay(t, 0.004f);
	}
	return out;
}

} // namespace sound::synth
