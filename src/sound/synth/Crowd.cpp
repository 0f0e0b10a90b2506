// The crowd: a bed of many voices murmuring over a broad roar, cheering and groaning variants.
//
// Each voice is a buzzing vocal source (a band-limited saw at a speaking pitch) shaped by two
// vowel formants and chopped into syllables; a few dozen of them over filtered noise read as a
// crowd. Slow swells ride on top so the bed breathes.

#include "sound/synth/Sounds.h"

#include <algorithm>

namespace sound::synth {

namespace {

struct Vowel {
	float				f1, f2;
};
constexpr Vowel			kVowels[] = { { 730, 1090 }, { 530, 1840 }, { 270, 2290 }, { 570, 840 }, { 300, 870 }, { 660, 1700 } };
constexpr Vowel			kOo = { 320, 800 };
constexpr Vowel			kAy = { 700, 1500 };

struct VoiceStyle {
	float				pitchLo, pitchHi;	// Hz
	float				syllableLo, syllableHi;
	float				gapLo, gapHi;
	float				glide;				// pitch change over a syllable, fraction (+ rises)
	const Vowel *		vowel;				// fixed vowel, or nullptr for speech-like changes
};

// One voice over the whole buffer.
void AddVoice(Buffer &out, Noise &noise, const VoiceStyle &style, float gain, float startAt) {
	float phase = noise.Uniform();
	int i = Samples(startAt);
	const int n = static_cast<int>(out.size());
	while (i < n) {
		const float len = noise.Range(style.syllableLo, style.syllableHi);
		const Vowel v = style.vowel ? *style.vowel : kVowels[noise.Next() % 6];
		Biquad f1 = Biquad::BandPass(v.f1 * noise.Range(0.9f, 1.1f), 5.0f);
		Biquad f2 = Biquad::BandPass(v.f2 * noise.Range(0.9f, 1.1f), 6.0f);
		const float pitch = noise.Range(style.pitchLo, style.pitchHi);
		const float vib = noise.Range(4.0f, 6.5f);
		const int m = Samples(len);
		for (int k = 0; k < m && i + k < n; ++k) {
			const float t = k / kRate;
			const float env = Envelope(t, std::min(0.06f, len * 0.3f), len * 0.4f, len * 0.3f);
			const float f = pitch * (1.0f + style.glide * t / len) * (1.0f + 0.015f * std::sin(kTwoPi * vib * t));
			const float src = Saw(phase, f) + 0.25f * noise.White();
			out[i + k] += gain * env * (f1.Process(src) * 1.0f + f2.Process(src) * 0.6f);
		}
		i += m + Samples(noise.Range(style.gapLo, style.gapHi));
	}
}

// Broad roar: low-weighted noise with slow swells.
void AddRoar(Buffer &out, Noise &noise, float gain, float swellRate) {
	Biquad body = Biquad::BandPass(520.0f, 0.6f);
	Biquad air = Biquad::BandPass(1600.0f, 0.8f);
	Biquad low = Biquad::LowPass(2400.0f);
	Wander swell(noise.Next(), swellRate);
	for (float &s : out) {
		const float n = noise.White();
		const float level = 0.6f + 0.4f * swell.Next();
		s += gain * level * low.Process(body.Process(n) * 1.0f + air.Process(n) * 0.45f);
	}
}

void AddClaps(Buffer &out, Noise &noise, float perSecond, float gain, float from, float to) {
	const int count = static_cast<int>(perSecond * (to - from));
	for (int c = 0; c < count; ++c) {
		const int at = Samples(noise.Range(from, to));
		Biquad band = Biquad::BandPass(noise.Range(1100.0f, 2200.0f), 1.5f);
		const float g = gain * noise.Range(0.4f, 1.0f);
		for (int k = 0; k < Samples(0.04f) && at + k < static_cast<int>(out.size()); ++k) {
			out[at + k] += g * band.Process(noise.White()) * Decay(k / kRate, 0.018f);
		}
	}
}

} // namespace

Buffer CrowdBed(float seconds, uint32_t seed, float excitement) {
	Buffer out = Silence(seconds);
	Noise noise(seed);
	AddRoar(out, noise, 0.9f + excitement, 0.25f);
	const VoiceStyle murmur{ 110.0f, 260.0f + 120.0f * excitement, 0.12f, 0.35f, 0.02f, 0.4f, 0.0f, nullptr };
	const int voices = 14 + static_cast<int>(16 * excitement);
	for (int v = 0; v < voices; ++v) {
		AddVoice(out, noise, murmur, noise.Range(0.15f, 0.4f), noise.Range(0.0f, 0.5f));
	}
	// Now and then a louder shout carries over the murmur.
	const VoiceStyle shout{ 220.0f, 420.0f, 0.3f, 0.7f, 1.5f, 5.0f, 0.08f, &kAy };
	for (int v = 0; v < 3; ++v) {
		AddVoice(out, noise, shout, 0.35f * (0.5f + excitement), noise.Range(0.0f, seconds * 0.5f));
	}
	return out;
}

Buffer CrowdCheer(float seconds, uint32_t seed) {
	Buffer out = CrowdBed(seconds, seed, 1.0f);
	Noise noise(seed ^ 0xC4EE);
	const VoiceStyle yell{ 240.0f, 520.0f, 0.5f, 1.4f, 0.05f, 0.3f, 0.12f, &kAy };
	for (int v = 0; v < 24; ++v) {
		AddVoice(out, noise, yell, noise.Range(0.3f, 0.6f), noise.Range(0.0f, 0.3f));
	}
	AddClaps(out, noise, 45.0f, 0.5f, 0.3f, seconds * 0.9f);
	// The eruption: a fast rise, a long roar, then it settles.
	for (size_t i = 0; i < out.size(); ++i) {
		const float t = i / kRate;
		out[i] *= Envelope(t, 0.35f, seconds * 0.45f, seconds * 0.55f - 0.35f);
	}
	return out;
}

Buffer CrowdGroan(float seconds, uint32_t seed) {
	Buffer out = CrowdBed(seconds, seed, 0.3f);
	for (float &s : out) {
		s *= 0.5f;
	}
	Noise noise(seed ^ 0x6A0A);
	const VoiceStyle ooh{ 150.0f, 300.0f, seconds * 0.6f, seconds * 0.8f, 5.0f, 6.0f, -0.22f, &kOo };
	for (int v = 0; v < 28; ++v) {
		AddVoice(out, noise, ooh, noise.Range(0.3f, 0.55f), noise.Range(0.0f, 0.15f));
	}
	for (size_t i = 0; i < out.size(); ++i) {
		const float t = i / kRate;
		out[i] *= Envelope(t, 0.25f, seconds * 0.2f, seconds * 0.8f - 0.25f);
	}
	return out;
}

} // namespace sound::synth
