/*
 * Ties each sound path to the function that synthesises it, its length in seconds and whether it
 * loops. The makers render a float buffer with the synth functions and turn it into 16-bit samples
 * through Finish, which takes the peak level. RegisterClips hands every table row to AudioClip as
 * a generator, and FindRecipe looks a row up by path. The lengths are written apart from the
 * makers, so a change to a sound's duration has to be made in both places.
 */
#include "sound/synth/SoundTable.h"

#include "sound/synth/Sounds.h"

#include "engine/audio/AudioClip.h"

namespace sound::synth {

namespace {

// Beds are rendered a little long and cross-faded over their start, so they loop seamlessly.
constexpr float			kBedFade = 1.5f;

// The caller renders the fade on top of the loop's length: the 12 s crowd bed comes in as 13.5 s.
std::vector<int16_t> Bed(Buffer b, float peak) {
	MakeSeamless(b, kBedFade);
	return Finish(b, peak);
}

// The music loops: eight bars at each bed's tempo.
constexpr float			kMenuTempo = 112.0f;
constexpr float			kFastTempo = 140.0f;
constexpr int			kMusicBars = 8;
// MusicLoop sizes its buffer with the same function, so the table's length follows the tempo by
// itself: 17.14 s here and 13.71 s for the fast bed.
constexpr float			kMenuMusicSeconds = MusicLoopSeconds(kMenuTempo, kMusicBars);
constexpr float			kFastMusicSeconds = MusicLoopSeconds(kFastTempo, kMusicBars);

std::vector<int16_t> MixOf(Buffer a, const Buffer &b, float gainB) {
	// The first buffer grows when it is the shorter one, so the second keeps its tail.
	if (b.size() > a.size()) {
		a.resize(b.size(), 0.0f);
	}
	Mix(a, b, 0, gainB);
	return Finish(a);
}

std::vector<int16_t> MakeShoot() { return Finish(Kick()); }
std::vector<int16_t> MakeCatch() { return Finish(KeeperCatch()); }
std::vector<int16_t> MakeWhistle() { return Finish(PeaWhistle({ { 0.6f, 0.0f } }, 0x3415)); }
std::vector<int16_t> MakeWhistleStart() { return Finish(PeaWhistle({ { 1.0f, 0.0f } }, 0x57A7)); }
std::vector<int16_t> MakeWhistleHalf() { return Finish(PeaWhistle({ { 0.45f, 0.18f }, { 0.8f, 0.0f } }, 0x4A1F)); }
std::vector<int16_t> MakeWhistleFull() {
	return Finish(PeaWhistle({ { 0.28f, 0.14f }, { 0.28f, 0.14f }, { 1.1f, 0.0f } }, 0xF011));
}
std::vector<int16_t> MakeCrowdGoal() { return Finish(CrowdCheer(4.0f, 0x60A1), 0.8f); }
std::vector<int16_t> MakeCrowdOut() { return Finish(CrowdGroan(2.4f, 0x0007), 0.7f); }
std::vector<int16_t> MakeButton() { return Finish(Click(1500.0f), 0.7f); }
std::vector<int16_t> MakeClick() { return Finish(Click(2200.0f), 0.7f); }
std::vector<int16_t> MakePost() { return Finish(PostHit()); }
std::vector<int16_t> MakeNet() { return Finish(NetHit()); }
std::vector<int16_t> MakeThud() { return Finish(BodyThud()); }
// The table's 1.46 s comes from Horn's sum, 0.2 + 2 * 0.18 + 0.7 + 0.2; other notes or lengths
// need a new entry there.
std::vector<int16_t> MakeGoalSignal() { return Finish(Horn({ 67, 72, 76 }, 0.18f, 0.7f), 0.8f); }
std::vector<int16_t> MakeGoalExtra() { return Finish(Horn({ 67, 72, 76, 72, 76, 79 }, 0.15f, 0.9f), 0.8f); }
std::vector<int16_t> MakeBgCrowd() { return Bed(CrowdBed(12.0f + kBedFade, 0xB6C0, 0.4f), 0.6f); }
std::vector<int16_t> MakeCrowdAmbience() { return Bed(CrowdBed(14.0f + kBedFade, 0xA3B1, 0.5f), 0.6f); }
// Music loops are rendered with their tails wrapped round, so they need no cross-fade.
std::vector<int16_t> MakeMenuMusic() { return Finish(MusicLoop(kMenuTempo, kMusicBars, 0), 0.7f); }
std::vector<int16_t> MakeFastMusic() { return Finish(MusicLoop(kFastTempo, kMusicBars, 1), 0.7f); }
// The horn takes only 1.32 s, so the cheer decides the length of 3.5 s.
std::vector<int16_t> MakeGoal() { return MixOf(CrowdCheer(3.5f, 0x6011), Horn({ 67, 72, 76 }, 0.16f, 0.6f), 0.45f); }
std::vector<int16_t> MakeWin() { return Finish(WinJingle(), 0.85f); }
std::vector<int16_t> MakeLose() { return Finish(LoseJingle(), 0.8f); }
std::vector<int16_t> MakeDialog() { return Finish(DialogChime(), 0.6f); }
std::vector<int16_t> MakeUnlock() { return Finish(UnlockJingle(), 0.8f); }

} // namespace

const std::vector<SoundRecipe> &SoundTable() {
	// Built on the first call and never changed afterwards, so pointers to its rows stay valid
	// until the program ends.
	static const std::vector<SoundRecipe> table = {
		{ "Sound/shoot", MakeShoot, 0.4f, false },
		{ "Sound/goalkeeper_catch", MakeCatch, 0.45f, false },
		{ "Sound/whistle", MakeWhistle, 0.71f, false },
		{ "Sound/crowd_goal", MakeCrowdGoal, 4.0f, false },
		{ "Sound/crowd_out", MakeCrowdOut, 2.4f, false },
		{ "Sound/button", MakeButton, 0.06f, false },
		{ "Sound/ball_hit_bar", MakePost, 1.6f, false },
		{ "Sound/ball_hit_net", MakeNet, 0.7f, false },
		{ "Sound/ball_hit_player_wall", MakeThud, 0.3f, false },
		{ "Sound/ball_hit_goal_signal", MakeGoalSignal, 1.46f, false },
		{ "Sound/ball_hit_goal_extra_signal", MakeGoalExtra, 2.05f, false },
		{ "Sound/BG_crowd", MakeBgCrowd, 12.0f, true },
		{ "Sound/BG_Football_Menu", MakeMenuMusic, kMenuMusicSeconds, true },
		{ "Sound/BG_Football_Fast", MakeFastMusic, kFastMusicSeconds, true },
		{ "Sound/goal", MakeGoal, 3.5f, false },
		{ "Sound/match_win", MakeWin, 2.2f, false },
		{ "Sound/match_lose", MakeLose, 2.6f, false },
		{ "Sound/click", MakeClick, 0.06f, false },
		{ "Sound/whistle_start", MakeWhistleStart, 1.11f, false },
		{ "Sound/whistle_half", MakeWhistleHalf, 1.6f, false },
		{ "Sound/whistle_full", MakeWhistleFull, 2.17f, false },
		{ "Sound/dialog", MakeDialog, 0.9f, false },
		{ "Sound/unlock", MakeUnlock, 1.5f, false },
		{ "Sound/music_menu", MakeMenuMusic, kMenuMusicSeconds, true },
		{ "Sound/crowd_ambience", MakeCrowdAmbience, 14.0f, true },
	};
	return table;
}

// Uses the synth's own conversion from seconds, so the clip's length is known without rendering
// it.
int SoundRecipe::SampleCount() const { return Samples(seconds); }

// Compares whole paths, case included, and returns null for an unknown one, so callers have to
// test the result.
const SoundRecipe *FindRecipe(std::string_view path) {
	for (const SoundRecipe &r : SoundTable()) {
		if (r.path == path) {
			return &r;
		}
	}
	return nullptr;
}

void RegisterClips() {
	for (const SoundRecipe &r : SoundTable()) {
		// The maker is passed on uncalled, so this loop itself renders no sound. Paths that share
		// a maker, such as the two menu music entries, are registered separately.
		engine::AudioClip::RegisterGenerator(std::string(r.path), r.make, r.loopable, r.SampleCount());
	}
}

} // namespace sound::synth
