#pragma once
// Dsp: the synthesiser's building blocks: seeded noise, filters, envelopes, and the finishing
// steps that turn a float buffer into clip samples (peak level, seamless loop).

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::synth {

constexpr float			kRate = 44100.0f;
constexpr float			kTwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

inline int				Samples(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline Buffer			Silence(float seconds) { return Buffer(static_cast<size_t>(Samples(seconds)), 0.0f); }
// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
inline float			Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Noise: a small seeded generator, so every clip is the same on every run and machine.
class Noise {
public:
	explicit			Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
	uint32_t			Next() { state ^= state << 13; state ^= state >> 17; state ^= state << 5; return state; }
	float				Uniform() { return (Next() >> 8) * (1.0f / 16777216.0f); }	// 0..1
	float				White() { return Uniform() * 2.0f - 1.0f; }					// -1..1
	float				Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
	uint32_t			state;
};

// Biquad: the classic second-order filter sections.
class Biquad {
public:
	static Biquad		LowPass(float freq, float q = 0.707f);
	static Biquad		HighPass(float freq, float q = 0.707f);
	static Biquad		BandPass(float freq, float q);		// gain 1 at the centre
	// The same filter state under new coefficients (sweeping a filter without clicks).
	Biquad				WithStateOf(const Biquad &o) const { Biquad b = *this; b.x1 = o.x1; b.x2 = o.x2; b.y1 = o.y1; b.y2 = o.y2; return b; }
	float				Process(float x) {
							const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
							x2 = x1; x1 = x; y2 = y1; y1 = y;
							return y;
						}

private:
	float				b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
	float				x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Smooth random control signal (swells, drift): noise steps eased between points.
class Wander {
public:
						Wander(uint32_t seed, float rateHz) : noise(seed), step(1.0f / (kRate / rateHz)) { a = noise.Uniform(); b = noise.Uniform(); }
	float				Next() {		// 0..1
							phase += step;
							if (phase >= 1.0f) { phase -= 1.0f; a = b; b = noise.Uniform(); }
							const float s = phase * phase * (3.0f - 2.0f * phase);
							return a + (b - a) * s;
						}

private:
	Noise				noise;
	float				step;
	float				phase = 0.0f;
	float				a = 0.0f;
	float				b = 0.0f;
};

// One step of a band-limited sawtooth (polyBLEP), -1..1; `phase` runs 0..1.
inline float			Saw(float &phase, float freq) {
							const float dt = freq / kRate;
							phase += dt;
							if (phase >= 1.0f) {
								phase -= 1.0f;
							}
							float v = 2.0f * phase - 1.0f;
							if (phase < dt) {
								const float x = phase / dt;
								v -= x + x - x * x - 1.0f;
							} else if (phase > 1.0f - dt) {
								const float x = (phase - 1.0f) / dt;
								v -= x * x + x + x + 1.0f;
							}
							return v;
						}

// Attack-hold-release envelope with exponential-feeling curves, 0..1.
float					Envelope(float t, float attack, float hold, float release);
// Exponential decay that reaches -60 dB after `decay` seconds.
inline float			Decay(float t, float decay) { return t < 0.0f ? 0.0f : std::exp(-6.9f * t / decay); }

// Adds `src` into `dst` starting at `offset` samples, scaled; with wrap, spills past the end go
// round to the start (used for seamless loops).
void					Mix(Buffer &dst, const Buffer &src, int offset, float gain = 1.0f, bool wrap = false);
// Cross-fades the last `fade` seconds over the start so the buffer loops without a seam.
void					MakeSeamless(Buffer &buffer, float fade);
// Scales to the given peak and converts to 16-bit samples.
std::vector<int16_t>	Finish(const Buffer &buffer, float peak = 0.89f);

} // namespace engine::synth
