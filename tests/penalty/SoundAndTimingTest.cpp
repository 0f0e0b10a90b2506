// The shoot-out's sound player and the scene's clock.

#include "penalty/PenaltyFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "penalty/sound/SoundManager.h"
#include "scenes/PaneltyScene.h"

namespace penaltytest {

using penalty::SOUND_NAME;
using penalty::SoundManager;

// Casts 0 to 13 to SOUND_NAME and wants a clip for each, printing the sound's path on a miss. The
// bound is a literal, so it has to grow with the enum.
TEST_F(PenaltyTest, EveryBallSoundHasItsClip) {
	for (int i = 0; i < 14; ++i) {
		const SOUND_NAME s = static_cast<SOUND_NAME>(i);
		EXPECT_NE(SoundManager::getSound(s), nullptr) << penalty::SoundPath(s);
	}
	EXPECT_EQ(SoundManager::getSound(SOUND_NAME::None), nullptr);
	// 40 lies outside the range the loop covers, and the lookup has to answer null for it as it
	// does for None.
	EXPECT_EQ(SoundManager::getSound(static_cast<SOUND_NAME>(40)), nullptr);
	EXPECT_EQ(penalty::SoundPath(SOUND_NAME::Ball_Hit_Bar), "Sound/ball_hit_bar");
}

TEST_F(PenaltyTest, PostSoundReusesItsSourceAndHonoursTheSwitch) {
	StartShootOut();
	SoundManager &sounds = *SoundManager::share;
	engine::GameObject *first = sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
	engine::GameObject *second = sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
	EXPECT_EQ(first, second);
	EXPECT_EQ(first->Name(), "Ball_Hit_Bar");
	sounds.SetIsSFXOn(false);
	// The mute is read through the object from the first call, which works because this call
	// reuses the same source.
	sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
	EXPECT_TRUE(first->GetComponent<engine::AudioSource>()->Mute());
}

// Two pauses before a resume: the resume brings back the state before the first.
TEST_F(PenaltyTest, SecondPauseKeepsTheSavedSoundState) {
	StartShootOut();
	SoundManager &sounds = *SoundManager::share;
	// With music off and effects on the two switches differ, so a resume that simply turned both
	// on would fail the last check.
	sounds.SetIsBGMusicOn(false);
	sounds.OnApplicationPause(true);
	// Effects are already off here: saving the state again now would make the resume bring back
	// off.
	sounds.OnApplicationPause(true);
	EXPECT_FALSE(sounds.IsSFXOn());
	sounds.OnApplicationPause(false);
	EXPECT_TRUE(sounds.IsSFXOn());
	EXPECT_FALSE(sounds.IsBGMusicOn());
}

// The shoot-out's fine physics step is its own: the match after it runs at 0.02 s again.
TEST_F(PenaltyTest, SceneStepDoesNotLeak) {
	StartShootOut();
	EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), 0.008f);
	EXPECT_FLOAT_EQ(engine::Time::MaximumDelta(), 0.2f);
	// Registered with no timing argument, so the steps read after the load must not be the
	// shoot-out's 0.008 s and 0.2 s.
	engine::SceneManager::Register("GamePlay", 2, [](engine::Scene &scene) { scene.CreateObject("Pitch"); });
	engine::SceneManager::Load("GamePlay");
	Engine().Step();
	EXPECT_EQ(engine::SceneManager::ActiveName(), "GamePlay");
	EXPECT_FLOAT_EQ(engine::Time::FixedDelta(), 0.02f);
	EXPECT_NEAR(engine::Time::MaximumDelta(), 1.0f / 3.0f, 1e-5f);
}

} // namespace penaltytest
