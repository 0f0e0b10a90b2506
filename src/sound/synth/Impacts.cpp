// Ball impacts: the kick's thump, the keeper's catch, the post's ring, the net, a body or wall.

#include "sound/synth/Sounds.h"

namespace sound::synth {

namespace {

// A low sine whose pitch falls from `from` to `to` Hz: the body of every thump.
void Thump(Buffer &out, int start, float from, float to, float drop, float decay, float gain) {
	float phase = 0.0f;
	const int n = Samples(decay * 1.2f);
	for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
		const float t = i / kRate;
		const float freq = to + (from - to) * std::exp(-t / drop);
		phase += kTwoPi * freq / kRate;
		out[start + i] += gain * std::sin(phase) * Decay(t, decay) * Envelope(t, 0.002f, 1.0f, 0.0f);
	}
}

// A short filtered noise burst: leather, gloves, net cords.
void Burst(Buffer &out, int start, Noise &noise, Biquad filter, float decay, float gain) {
	const int n = Samples(decay * 1.2f);
	for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
		const float t = i / kRate;
		out[start + i] += gain * filter.Process(noise.White()) * Decay(t, decay);
	}
}

} // namespace

Buffer Kick() {
	Buffer out = Silence(0.4f);
	Noise noise(0x4B1C);
	Thump(out, 0, 190.0f, 58.0f, 0.025f, 0.16f, 1.0f);
	Burst(out, 0, noise, Biquad::HighPass(2500.0f), 0.008f, 0.9f);		// the strike's click
	Burst(out, 0, noise, Biquad::BandPass(950.0f, 3.0f), 0.035f, 1.6f);	// the ball's "pock"
	return out;
}

Buffer KeeperCatch() {
	Buffer out = Silence(0.45f);
	Noise noise(0xCA7C);
	Thump(out, 0, 140.0f, 60.0f, 0.03f, 0.12f, 0.8f);
	Burst(out, 0, noise, Biquad::LowPass(2800.0f), 0.045f, 1.0f);		// gloves slap
	Burst(out, Samples(0.035f), noise, Biquad::BandPass(1600.0f, 1.2f), 0.05f, 0.8f);	// hands close
	return out;
}

Buffer PostHit() {
	Buffer out = Silence(1.6f);
	Noise noise(0x9057);
	// A struck metal tube: the free bar's inharmonic modes, higher ones dying faster, each a
	// slightly detuned pair so the ring beats as aluminium posts do.
	const float base = 523.0f;
	const float ratios[] = { 1.0f, 2.756f, 5.404f, 8.933f, 13.34f };
	const float decays[] = { 1.4f, 0.9f, 0.55f, 0.32f, 0.18f };
	const float gains[] = { 0.55f, 0.45f, 0.3f, 0.18f, 0.1f };
	for (int p = 0; p < 5; ++p) {
		for (int pair = 0; pair < 2; ++pair) {
			const float f = base * ratios[p] + (pair ? 1.3f + p * 0.6f : 0.0f);
			const float ph = noise.Range(0.0f, kTwoPi);
			for (size_t i = 0; i < out.size(); ++i) {
				const float t = i / kRate;
				out[i] += gains[p] * 0.5f * std::sin(kTwoPi * f * t + ph) * Decay(t, decays[p]);
			}
		}
	}
	Burst(out, 0, noise, Biquad::BandPass(3500.0f, 0.8f), 0.012f, 1.2f);	// the clank
	Thump(out, 0, 170.0f, 70.0f, 0.02f, 0.1f, 0.6f);						// the ball itself
	return out;
}

Buffer NetHit() {
	Buffer out = Silence(0.7f);
	Noise noise(0x4E75);
	Thump(out, 0, 120.0f, 60.0f, 0.03f, 0.09f, 0.5f);
	// The swish: noise whose band falls as the net gives, with the cords rattling in it.
	Wander rattle(0x7A77, 28.0f);
	Biquad high = Biquad::BandPass(1900.0f, 1.0f);
	Biquad low = Biquad::BandPass(700.0f, 1.0f);
	for (size_t i = 0; i < out.size(); ++i) {
		const float t = i / kRate;
		const float env = Envelope(t, 0.02f, 0.05f, 0.5f);
		const float cords = 0.55f + 0.45f * rattle.Next();
		const float fall = std::exp(-t / 0.12f);
		const float n = noise.White();
		out[i] += 1.6f * env * cords * (fall * high.Process(n) + (1.0f - fall) * low.Process(n));
	}
	return out;
}

Buffer BodyThud() {
	Buffer out = Silence(0.3f);
	Noise noise(0x7B0D);
	Thump(out, 0, 150.0f, 70.0f, 0.02f, 0.1f, 1.0f);
	Burst(out, 0, noise, Biquad::LowPass(900.0f), 0.03f, 1.2f);
	return out;
}

} // namespace sound::synth
