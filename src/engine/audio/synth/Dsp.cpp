/*
 * Holds the parts of the synthesiser that are too long for the header: filter design, the envelope
 * curve, and the steps that combine and finish whole buffers. The filter makers share one
 * preparation step and return a Biquad with empty history, which then runs sample by sample.
 */
#include "engine/audio/synth/Dsp.h"

#include <algorithm>

namespace engine::synth {

namespace {

struct Coefficients {
	float				w, cw, sw, alpha;
};

Coefficients Prewarp(float freq, float q) {
	// Stops at 19845 Hz, below half the sample rate, so the sine stays positive. With the floor on
	// q, alpha is then finite and above 0.
	freq = std::clamp(freq, 10.0f, kRate * 0.45f);
	Coefficients c;
	c.w = kTwoPi * freq / kRate;
	c.cw = std::cos(c.w);
	c.sw = std::sin(c.w);
	c.alpha = c.sw / (2.0f * std::max(q, 0.05f));
	return c;
}

} // namespace

Biquad Biquad::LowPass(float freq, float q) {
	const Coefficients c = Prewarp(freq, q);
	// Everything is divided by a0 once here, so Process needs no division per sample.
	const float a0 = 1.0f + c.alpha;
	Biquad f;
	f.b0 = (1.0f - c.cw) * 0.5f / a0;
	f.b1 = (1.0f - c.cw) / a0;
	f.b2 = f.b0;
	f.a1 = -2.0f * c.cw / a0;
	f.a2 = (1.0f - c.alpha) / a0;
	return f;
}

Biquad Biquad::HighPass(float freq, float q) {
	const Coefficients c = Prewarp(freq, q);
	const float a0 = 1.0f + c.alpha;
	Biquad f;
	f.b0 = (1.0f + c.cw) * 0.5f / a0;
	// The three b values add up to 0, so a constant offset in the input dies away.
	f.b1 = -(1.0f + c.cw) / a0;
	f.b2 = f.b0;
	f.a1 = -2.0f * c.cw / a0;
	f.a2 = (1.0f - c.alpha) / a0;
	return f;
}

Biquad Biquad::BandPass(float freq, float q) {
	const Coefficients c = Prewarp(freq, q);
	const float a0 = 1.0f + c.alpha;
	Biquad f;
	f.b0 = c.alpha / a0;
	f.b1 = 0.0f;
	f.b2 = -c.alpha / a0;
	f.a1 = -2.0f * c.cw / a0;
	f.a2 = (1.0f - c.alpha) / a0;
	return f;
}

// With attack 0.1, hold 0.2 and release 0.4, t = 0.05 gives 0.5 and t = 0.5 gives 0.25. A stage of
// zero length is skipped before its division.
float Envelope(float t, float attack, float hold, float release) {
	if (t < 0.0f) {
		return 0.0f;
	}
	if (t < attack) {
		const float x = t / attack;
		return x * x * (3.0f - 2.0f * x);
	}
	t -= attack;
	if (t < hold) {
		return 1.0f;
	}
	t -= hold;
	if (t < release) {
		const float x = 1.0f - t / release;
		return x * x;
	}
	return 0.0f;
}

void Mix(Buffer &dst, const Buffer &src, int offset, float gain, bool wrap) {
	const int n = static_cast<int>(dst.size());
	if (n == 0) {
		return;
	}
	for (size_t i = 0; i < src.size(); ++i) {
		int at = offset + static_cast<int>(i);
		if (wrap) {
			// The second modulo handles negative positions: in 100 samples, -3 becomes 97.
			at = ((at % n) + n) % n;
		} else if (at < 0 || at >= n) {
			continue;
		}
		dst[at] += src[i] * gain;
	}
}

void MakeSeamless(Buffer &buffer, float fade) {
	// At most half the buffer, so the tail and the start it is mixed into cannot overlap.
	const int f = std::min(Samples(fade), static_cast<int>(buffer.size()) / 2);
	if (f <= 0) {
		return;
	}
	// With 1000 samples and a fade of 200, 800 are kept and sample 0 becomes the old sample 800,
	// which followed 799.
	const int keep = static_cast<int>(buffer.size()) - f;
	// The tail, which would follow the end, is faded out over the start as the start fades in:
	// the last kept sample then runs straight on into sample 0. Equal power keeps noise even.
	for (int i = 0; i < f; ++i) {
		const float x = static_cast<float>(i) / f;
		buffer[i] = buffer[i] * std::sin(x * kTwoPi * 0.25f) + buffer[keep + i] * std::cos(x * kTwoPi * 0.25f);
	}
	buffer.resize(keep);
}

std::vector<int16_t> Finish(const Buffer &buffer, float peak) {
	float max = 0.0f;
	for (float s : buffer) {
		max = std::max(max, std::fabs(s));
	}
	// A silent or empty buffer has no peak to divide by and stays silent.
	const float scale = max > 0.0f ? peak / max : 0.0f;
	std::vector<int16_t> out(buffer.size());
	for (size_t i = 0; i < buffer.size(); ++i) {
		out[i] = static_cast<int16_t>(std::lround(std::clamp(buffer[i] * scale, -1.0f, 1.0f) * 32767.0f));
	}
	return out;
}

} // namespace engine::synth
