/*
 * Checks sound playback without an audio device: a source plays clips, and the headless audio
 * system keeps a record of the plays that the tests read back. The fixture builds one scene with
 * one source routed to the "Sounds" mixer group, then steps frames to let clip time pass. Gains
 * are read from the recorder, so mixer, mute and listener changes can be seen on a voice that is
 * already sounding. Clip samples come either from a ready vector or from a generator that runs on
 * demand.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
	void SetUp() override {
		engine.Get().AddService<AudioService>();
		engine.StartScene("audio-test", [](Scene &) {});
		GameObject &o = engine.Scene().CreateObject("Sounds");
		source = &o.AddComponent<AudioSource>();
		source->outputGroup = &AudioMixer::Get().Sounds();
		// 4410 samples last 0.1 s at 44100 samples a second. They are handed over ready, with no
		// generator behind them, which the memory test relies on.
		AudioClip::Register("Test/beep", std::vector<int16_t>(4410, 1000));	// 0.1 s
		beep = AudioClip::Load("Test/beep");
		engine.Step();
	}
	HeadlessAudio &Audio() { return *AudioSystem::Headless(); }

	// Declared before the two pointers, which only refer to what the scene and the clip library
	// hold; the fixture frees neither.
	testkit::HeadlessEngine engine;
	AudioSource *source = nullptr;
	AudioClip *beep = nullptr;
};

TEST_F(AudioTest, OneShotIsRecordedWithItsScaleAndEndsWithItsClip) {
	source->PlayOneShot(beep, 0.7f);
	ASSERT_EQ(Audio().CountOf("Test/beep"), 1);
	const PlayRecord &r = *Audio().LastPlay();
	EXPECT_FLOAT_EQ(r.volumeScale, 0.7f);
	// The scale of 0.7 passes through unchanged because source, group and listener are all at full
	// volume here.
	EXPECT_FLOAT_EQ(r.effectiveVolume, 0.7f);
	EXPECT_EQ(r.group, "Sounds");
	EXPECT_TRUE(r.oneShot);
	EXPECT_FALSE(r.loop);
	EXPECT_EQ(r.sourceObject, "Sounds");
	EXPECT_TRUE(source->IsPlaying());
	// At 60 frames a second six frames would end right on the clip's 0.1 s; the seventh takes the
	// time clearly past it.
	engine.Step(7);		// 0.117 s
	EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, MixerLevelsReachTheGroupAndWhatIsPlaying) {
	source->clip = beep;
	source->loop = true;
	source->Play();
	const VoiceId voice = source->MainVoice();
	EXPECT_FLOAT_EQ(Audio().CurrentGain(voice), 1.0f);

	ASSERT_TRUE(AudioMixer::Get().SetFloat("Sounds", 5.0f));
	EXPECT_FLOAT_EQ(Audio().GroupLevel("Sounds"), 5.0f);
	EXPECT_NEAR(AudioMixer::LevelToDb(5.0f), -9.03f, 0.01f);
	// -9.03 dB is a gain of about 0.354, and the playing voice must take on the same value without
	// being restarted.
	EXPECT_NEAR(Audio().GroupGain("Sounds"), std::pow(10.0f, -9.03f / 20.0f), 1e-3f);
	EXPECT_NEAR(Audio().CurrentGain(voice), Audio().GroupGain("Sounds"), 1e-6f);
	// The music group is a different group.
	EXPECT_FLOAT_EQ(Audio().GroupGain("Music"), 1.0f);

	float level = -1.0f;
	EXPECT_TRUE(AudioMixer::Get().GetFloat("Sounds", level));
	EXPECT_EQ(level, 5.0f);
	AudioMixer::Get().SetFloat("Sounds", 0.0f);
	EXPECT_EQ(Audio().CurrentGain(voice), 0.0f);		// the bottom of the slider is silence
	AudioMixer::Get().SetFloat("Sounds", 25.0f);		// clamped to full level
	EXPECT_FLOAT_EQ(Audio().CurrentGain(voice), 1.0f);
	// A name the mixer does not know is refused with false.
	EXPECT_FALSE(AudioMixer::Get().SetFloat("Voices", 3.0f));

	// The group is back at full level, so the 0.5 read from the voice is the listener's share
	// alone.
	AudioListener::SetVolume(0.5f);
	EXPECT_FLOAT_EQ(Audio().CurrentGain(voice), 0.5f);
	// Half a second is five times the clip's length, so only looping can keep the source playing.
	engine.Step(30);
	EXPECT_TRUE(source->IsPlaying());	// looping
}

TEST_F(AudioTest, AMutedSourceStillPlaysSilentlyAndSwitchingOffStopsIt) {
	source->SetMute(true);
	source->clip = beep;
	source->Play();
	ASSERT_NE(Audio().LastPlay(), nullptr);
	EXPECT_TRUE(Audio().LastPlay()->muted);
	EXPECT_EQ(Audio().LastPlay()->effectiveVolume, 0.0f);
	EXPECT_TRUE(source->IsPlaying());
	source->SetMute(false);
	// Unmuting acts on the voice already playing; no second Play is needed, and the count of one
	// at the end confirms it.
	EXPECT_FLOAT_EQ(Audio().CurrentGain(source->MainVoice()), 1.0f);

	source->Object().SetActive(false);
	EXPECT_FALSE(source->IsPlaying());
	source->Play();		// a switched-off source does not sound
	EXPECT_EQ(Audio().CountOf("Test/beep"), 1);
}

TEST_F(AudioTest, HeadlessPlaysMakeNoSamplesYetLastTheirClipsLength) {
	AudioClip::UnloadAll();
	const int samples = AudioClip::kSampleRate * 71 / 100;		// 0.71 s, told at registration
	// The sample count is passed along with the generator, so the length is known before any
	// sample exists: 31311 samples give 0.71 s.
	AudioClip::RegisterGenerator("Test/whistle", [=] { return std::vector<int16_t>(samples, 900); }, false, samples);
	AudioClip *whistle = AudioClip::Load("Test/whistle");
	ASSERT_NE(whistle, nullptr);
	EXPECT_FALSE(whistle->IsMade());
	EXPECT_NEAR(whistle->Length(), 0.71f, 1e-3f);
	source->PlayOneShot(whistle);
	EXPECT_EQ(Audio().CountOf("Test/whistle"), 1);
	engine.Step(41);	// 0.683 s
	EXPECT_TRUE(source->IsPlaying());
	// 44 frames make 0.733 s, just past the end of the clip.
	engine.Step(3);
	EXPECT_FALSE(source->IsPlaying());
	EXPECT_FALSE(whistle->IsMade()) << "the recorder never reads the samples";
}

// Short of memory, the samples of generated clips nothing sounds go and are made again, the same,
// on the next read; a sounding clip and one registered from ready samples keep theirs.
TEST_F(AudioTest, ShortOfMemorySilentGeneratedClipsGoAndComeBackTheSame) {
	// Generators outlive the test in the clip library: the count is theirs to keep.
	auto made = std::make_shared<int>(0);
	AudioClip::RegisterGenerator("Test/crowd", [made] { ++*made; return std::vector<int16_t>(2000, 300); }, true, 2000);
	AudioClip::RegisterGenerator("Test/kick", [made] { ++*made; return std::vector<int16_t>(1000, -700); }, false, 1000);
	AudioClip *crowd = AudioClip::Load("Test/crowd");
	AudioClip *kick = AudioClip::Load("Test/kick");
	// A copy, since the clip's own samples are about to be released and must be compared with the
	// remade ones.
	const std::vector<int16_t> kickSamples = kick->Samples();
	// Reading forces the generator to run; a headless play alone would leave the crowd unmade.
	crowd->Samples();
	beep->Samples();
	source->clip = crowd;
	source->loop = true;
	source->Play();
	engine.Step();
	ASSERT_EQ(*made, 2);

	engine.Get().ReleaseMemory();
	EXPECT_FALSE(kick->IsMade());
	EXPECT_TRUE(crowd->IsMade()) << "the crowd is sounding";
	EXPECT_EQ(beep->Samples().size(), 4410u) << "nothing to make it again from";
	// Asked before the samples are read again, so the length has to come from the registered
	// count.
	EXPECT_NEAR(kick->Length(), 1000.0f / AudioClip::kSampleRate, 1e-6f);
	EXPECT_EQ(kick->Samples(), kickSamples);
	// Only the kick was made a second time: two first makes plus one.
	EXPECT_EQ(*made, 3);
	source->PlayOneShot(kick);
	EXPECT_EQ(Audio().CountOf("Test/kick"), 1);
}

TEST(AudioClips, UnknownPathsGiveNoClipAndNothingPlays) {
	testkit::HeadlessEngine engine;
	engine.Get().AddService<AudioService>();
	EXPECT_EQ(AudioClip::Load(""), nullptr);
	EXPECT_EQ(AudioClip::Load("Sound/no_such_sound"), nullptr);
	engine.StartScene("audio-empty", [](Scene &) {});
	AudioSource &s = engine.Scene().CreateObject("s").AddComponent<AudioSource>();
	engine.Step();
	// Neither a null clip nor a source with no clip set may leave a play record.
	s.PlayOneShot(nullptr);
	s.Play();
	EXPECT_TRUE(AudioSystem::Headless()->Plays().empty());
}

} // namespace
