#pragma once
// Sounds: the synthesiser's recipes, one function per sound of the game (see SoundTable.h).

#include "engine/audio/synth/Dsp.h"

#include <vector>

namespace sound::synth {

// The recipes are written in the synthesiser's own vocabulary.
using namespace engine::synth;

// A referee's pea whistle: blasts as (length, gap after) pairs in seconds.
struct Blast {
	float				length;
	float				gap;
};
Buffer					PeaWhistle(const std::vector<Blast> &blasts, uint32_t seed);

// Impacts.
Buffer					Kick();
Buffer					KeeperCatch();
Buffer					PostHit();
Buffer					NetHit();
Buffer					BodyThud();

// Crowd.
Buffer					CrowdBed(float seconds, uint32_t seed, float excitement);	// loopable once made seamless
Buffer					CrowdCheer(float seconds, uint32_t seed);
Buffer					CrowdGroan(float seconds, uint32_t seed);

// Music and jingles.
Buffer					MusicLoop(float bpm, int bars, int style);					// exact loop length
// The length of a music loop; a whole number of bars.
constexpr float			MusicLoopSeconds(float bpm, int bars) { return 60.0f / bpm * 4.0f * bars; }
Buffer					Horn(const std::vector<float> &notes, float noteLength, float lastLength);
Buffer					WinJingle();
Buffer					LoseJingle();
Buffer					UnlockJingle();
Buffer					DialogChime();
Buffer					Click(float pitch);

} // namespace sound::synth
