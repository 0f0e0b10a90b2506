// The referee's pea whistle. A whistle's tone sits near 3 kHz; the cork pea spinning in the
// chamber interrupts the air many times a second, which both wobbles the pitch (frequency
// modulation at the pea's rate, ~30-40 Hz) and chops the level, giving the familiar trill.
// Breath noise around the tone and a touch of second harmonic make it a real whistle.

#include "sound/synth/Sounds.h"

namespace sound::synth {

namespace {

void Blow(Buffer &out, int start, float length, Noise &noise) {
	const float base = noise.Range(2900.0f, 3150.0f);	// each blast a little different
	const float trillRate = noise.Range(31.0f, 37.0f);
	const float trillDepth = noise.Range(170.0f, 230.0f);
	Biquad breath = Biquad::BandPass(base, 4.0f);
	Biquad body = Biquad::BandPass(base * 0.5f, 2.0f);
	Wander jitter(noise.Next(), 9.0f);
	float phase = 0.0f;
	float trillPhase = 0.0f;
	const int n = Samples(length + 0.06f);
	for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
		const float t = i / kRate;
		const float env = Envelope(t, 0.025f, length - 0.025f, 0.06f);
		// Pitch rises as the breath builds, and the pea's rate drifts slightly.
		const float rise = 1.0f - 0.06f * std::exp(-t / 0.04f);
		trillPhase += kTwoPi * trillRate * (0.9f + 0.2f * jitter.Next()) / kRate;
		const float trill = std::sin(trillPhase);
		const float freq = base * rise + trillDepth * trill;
		phase += kTwoPi * freq / kRate;
		// The pea chops the airflow: level dips once per turn.
		const float chop = 0.62f + 0.38f * (0.5f + 0.5f * std::sin(trillPhase + 0.7f));
		const float tone = std::sin(phase) + 0.12f * std::sin(2.0f * phase) + 0.04f * std::sin(3.0f * phase);
		const float air = breath.Process(noise.White()) * 2.2f + body.Process(noise.White()) * 0.3f;
		out[start + i] += env * (tone * chop + air * (0.5f + 0.5f * chop)) * 0.8f;
	}
}

} // namespace

Buffer PeaWhistle(const std::vector<Blast> &blasts, uint32_t seed) {
	float total = 0.05f;
	for (const Blast &b : blasts) {
		total += b.length + b.gap + 0.06f;
	}
	Buffer out = Silence(total);
	Noise noise(seed);
	float at = 0.0f;
	for (const Blast &b : blasts) {
		Blow(out, Samples(at), b.length, noise);
		at += b.length + b.gap;
	}
	return out;
}

} // namespace sound::synth
