// The scene's sound manager: its players from 0.05 s, the background loop of each kind of scene,
// the mixer levels, and each game sound on the right clip, group and volume.

#include "testkit/game/FlowFixture.h"

#include "career/GameValues.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "sound/Sound_Manager.h"

namespace flowtest {
namespace {

using career::GameValues;
using sound::Sound_Manager;

// Plays a small scene against the headless audio device, which records each play with its clip,
// group and volumes. Start() picks the kind of scene, and the tests then step past the manager's
// first 0.05 s before expecting its own players.
class SoundTest : public FlowTest {
protected:
	void				SetUp() override {
							// Ten milliseconds a frame, so the 0.05 s wait spans about five frames
							// and a Step(6) after Start() is clearly past it.
							frameSeconds = 0.01f;
							FlowTest::SetUp();
						}
	// A scene with a sound manager of the given kind and one audio player of its own (a kick).
	Sound_Manager &		Start(bool match) {
							Engine().StartScene(match ? "SoundMatch" : "SoundMenu", [match](engine::Scene &scene) {
								// Created before the manager, so this player is already in the
								// scene when the manager collects the audio sources.
								scene.CreateObject("KickSound").AddComponent<engine::AudioSource>().clip =
									engine::AudioClip::Load("Sound/shoot");
								auto &sound = scene.CreateObject("SoundManager").AddComponent<Sound_Manager>();
								// The one setting that differs between the two kinds: on for a
								// match, off for the menu.
								sound.CollectAllAudiosources = match;
								// The callbacks stand in for the settings sliders and note the
								// last value each was sent.
								sound.MusicSlider = [](float v) { shownMusic = v; };
								sound.SoundSlider = [](float v) { shownSound = v; };
							});
							Engine().Step();
							// Valid only while this scene lives, as the manager is one of its
							// components.
							return *Sound_Manager::instance;
						}
	// Starts at -1, a level no test here sets, so an untouched value can be told from a real one.
	// Static, because the slider callbacks capture no fixture.
	static inline float	shownMusic = -1.0f;
	static inline float	shownSound = -1.0f;
};

// One row of the table below: the method to call, the clip it must play and the one-shot volume
// scale expected.
struct GameSound {
	void				(Sound_Manager::*play)();
	const char *		clip;
	float				scale;
};

TEST_F(SoundTest, EveryGameSoundPlaysItsClipOnceOnTheSoundsGroup) {
	Sound_Manager &sound = Start(true);
	sound.PlayGoalSound();		// within the first 0.05 s: no player yet, nothing plays
	EXPECT_EQ(Audio().CountOf("Sound/goal"), 0);
	// With the frame inside Start() this makes about 0.07 s, so the manager's players exist now.
	Engine().Step(6);
	ASSERT_NE(sound.SoundsAudiosource, nullptr);

	const GameSound sounds[] = {
		{ &Sound_Manager::PlayClickSound, "Sound/click", 1.0f },
		{ &Sound_Manager::DialogOpenSound, "Sound/dialog", 1.0f },
		{ &Sound_Manager::PlayUnlockSound, "Sound/unlock", 1.0f },
		{ &Sound_Manager::PlayGoalSound, "Sound/goal", 1.0f },
		{ &Sound_Manager::MatchStartWhistle, "Sound/whistle_start", 0.7f },
		{ &Sound_Manager::MatchHalfWistle, "Sound/whistle_half", 1.0f },
		{ &Sound_Manager::MatchFullWistle, "Sound/whistle_full", 1.0f },
		{ &Sound_Manager::PlayMatchWin, "Sound/match_win", 1.0f },
		{ &Sound_Manager::PlayMatchLose, "Sound/match_lose", 1.0f },
	};
	for (const GameSound &s : sounds) {
		// Also drops the record of the crowd loop, so the single play counted next is this
		// sound's.
		Audio().ClearPlays();
		(sound.*s.play)();
		// An assert, since front() on an empty list would be undefined.
		ASSERT_EQ(Audio().Plays().size(), 1u) << s.clip;
		const engine::PlayRecord &p = Audio().Plays().front();
		EXPECT_EQ(p.clip, s.clip);
		EXPECT_EQ(p.group, "Sounds") << s.clip;
		EXPECT_TRUE(p.oneShot);
		// The start whistle is softened to 0.7 by its one-shot scale; the source's own volume
		// stays at 1 for every sound.
		EXPECT_FLOAT_EQ(p.volumeScale, s.scale) << s.clip;
		EXPECT_FLOAT_EQ(p.sourceVolume, 1.0f);
	}
}

TEST_F(SoundTest, MatchPlaysTheCrowdAndKeepsTheLevelsTheMenuApplied) {
	// The mixer and the stored value differ on purpose: reading 4 afterwards shows that a match
	// leaves the mixer alone, where 9 would mean it applied the stored level.
	engine::AudioMixer::Get().SetFloat("Music", 4.0f);
	GameValues::MusicVolume = 9.0f;
	Sound_Manager &sound = Start(true);
	Engine().Step(6);
	const auto bed = Audio().PlaysOf("Sound/crowd_ambience");
	ASSERT_EQ(bed.size(), 1u);
	EXPECT_TRUE(bed[0].loop);
	EXPECT_EQ(bed[0].group, "Music");
	EXPECT_FLOAT_EQ(bed[0].sourceVolume, 0.7f);
	EXPECT_EQ(Audio().CountOf("Sound/music_menu"), 0);
	float level = 0.0f;
	engine::AudioMixer::Get().GetFloat("Music", level);
	EXPECT_FLOAT_EQ(level, 4.0f);
	// Players already in the scene play through the sounds group.
	EXPECT_EQ(engine::GameObject::Find("KickSound")->GetComponent<engine::AudioSource>()->outputGroup, sound.sounds);
}

TEST_F(SoundTest, MenuAppliesTheStoredLevelsAndPlaysTheMusic) {
	// Two different levels, so a mix-up of the music and sounds groups would show.
	GameValues::MusicVolume = 3.0f;
	GameValues::SoundVolume = 8.0f;
	Sound_Manager &sound = Start(false);
	float music = 0.0f;
	float sounds = 0.0f;
	engine::AudioMixer::Get().GetFloat("Music", music);
	engine::AudioMixer::Get().GetFloat("Sounds", sounds);
	EXPECT_FLOAT_EQ(music, 3.0f);
	EXPECT_FLOAT_EQ(sounds, 8.0f);
	EXPECT_FLOAT_EQ(shownMusic, 3.0f);
	EXPECT_FLOAT_EQ(shownSound, 8.0f);
	Engine().Step(6);
	const auto bed = Audio().PlaysOf("Sound/music_menu");
	ASSERT_EQ(bed.size(), 1u);
	EXPECT_FLOAT_EQ(bed[0].sourceVolume, 0.65f);

	// The slider moves the level at once; nothing is saved until the settings panel closes.
	sound.ChangeMusic(2.0f);
	engine::AudioMixer::Get().GetFloat("Music", music);
	EXPECT_FLOAT_EQ(music, 2.0f);
	EXPECT_FLOAT_EQ(GameValues::MusicVolume, 2.0f);
	// The level at the audio device follows too, not just the mixer's parameter.
	EXPECT_FLOAT_EQ(Audio().GroupLevel("Music"), 2.0f);
	EXPECT_FALSE(engine::SettingsStore::HasKey(career::keys::MusicVolume));
}

TEST_F(SoundTest, ASecondManagerRemovesItself) {
	Sound_Manager &first = Start(true);
	engine::GameObject &second = Scene().CreateObject("SecondSoundManager");
	second.AddComponent<Sound_Manager>();
	// About 0.1 s, long enough for a surviving second manager to have started a crowd loop of its
	// own, which would make the count below 2.
	Engine().Step(10);
	EXPECT_EQ(Sound_Manager::instance, &first);
	EXPECT_EQ(engine::GameObject::Find("SecondSoundManager"), nullptr);
	EXPECT_EQ(Audio().CountOf("Sound/crowd_ambience"), 1);
}

} // namespace
} // namespace flowtest
