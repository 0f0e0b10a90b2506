#include "engine/audio/AudioClip.h"
#include "sound/synth/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::AudioClip;
namespace synth = sound::synth;

namespace {

class Synth : public ::testing::Test {
protected:
	void SetUp() override { synth::RegisterClips(); }
};

// Share of a clip's energy between two frequencies (a plain DFT over a stretch of the clip).
float BandShare(const std::vector<int16_t> &samples, float lo, float hi, int start, int length) {
	const int n = std::min<int>(length, static_cast<int>(samples.size()) - start);
	double inBand = 0.0;
	double total = 0.0;
	const int bins = n / 2;
	for (int k = 1; k < bins; k += 2) {		// every other bin is plenty
		double re = 0.0;
		double im = 0.0;
		const double w = 2.0 * M_PI * k / n;
		for (int i = 0; i < n; ++i) {
			re += samples[start + i] * std::cos(w * i);
			im -= samples[start + i] * std::sin(w * i);
		}
		const double e = re * re + im * im;
		const double f = static_cast<double>(k) * AudioClip::kSampleRate / n;
		total += e;
		if (f >= lo && f <= hi) {
			inBand += e;
		}
	}
	return total > 0.0 ? static_cast<float>(inBand / total) : 0.0f;
}

TEST_F(Synth, WhistleSoundsInTheWhistleBandAndKickIsLow) {
	const AudioClip *whistle = AudioClip::Load("Sound/whistle");
	ASSERT_NE(whistle, nullptr);
	// A stretch from the middle of the blast.
	EXPECT_GT(BandShare(whistle->Samples(), 2500.0f, 3600.0f, 8000, 4096), 0.7f);
	// Zero crossings agree: about two per cycle of a ~3 kHz tone.
	int crossings = 0;
	for (int i = 8001; i < 8000 + 4410; ++i) {
		crossings += (whistle->Samples()[i - 1] < 0) != (whistle->Samples()[i] < 0);
	}
	EXPECT_GT(crossings, 2 * 2500 / 10);
	EXPECT_LT(crossings, 2 * 3800 / 10);

	const AudioClip *kick = AudioClip::Load("Sound/shoot");
	ASSERT_NE(kick, nullptr);
	EXPECT_GT(BandShare(kick->Samples(), 30.0f, 400.0f, 0, 4096), 0.5f);
}

TEST_F(Synth, EveryNamedClipIsMadeTheSameEveryTimeAsLongAsTheTableSaysAndLoopsLoopCleanly) {
	AudioClip::UnloadAll();
	for (const synth::SoundRecipe &recipe : synth::SoundTable()) {
		const std::string path(recipe.path);
		const AudioClip *clip = AudioClip::Load(path);
		ASSERT_NE(clip, nullptr) << path;
		const int announced = clip->SampleCount();
		ASSERT_FALSE(clip->IsMade()) << path;
		EXPECT_EQ(static_cast<int>(clip->Samples().size()), announced) << path << ": the table's length is not the recipe's";
		EXPECT_GT(clip->Length(), 0.03f) << path;
		int peak = 0;
		for (int16_t s : clip->Samples()) {
			peak = std::max(peak, std::abs(static_cast<int>(s)));
		}
		EXPECT_GT(peak, 8000) << path << " is nearly silent";
		if (clip->Loopable()) {
			EXPECT_GT(clip->Length(), 8.0f) << path;
			// The step from the last sample round to the first is an ordinary step of the sound,
			// not a click: no bigger than all but the largest 0.5 % of its steps.
			const auto &s = clip->Samples();
			std::vector<int> steps;
			for (size_t i = 1; i < s.size(); ++i) {
				steps.push_back(std::abs(s[i] - s[i - 1]));
			}
			std::nth_element(steps.begin(), steps.begin() + steps.size() * 995 / 1000, steps.end());
			EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 995 / 1000]) << path;
			// And the level carries on across the seam (no fade at either side).
			auto rms = [&](size_t from, size_t n) {
				double e = 0.0;
				for (size_t i = from; i < from + n; ++i) {
					e += double(s[i]) * s[i];
				}
				return std::sqrt(e / n);
			};
			const size_t window = AudioClip::kSampleRate / 4;
			const double ratio = rms(0, window) / rms(s.size() - window, window);
			EXPECT_GT(ratio, 0.5) << path;
			EXPECT_LT(ratio, 2.0) << path;
		}
	}
	const std::vector<int16_t> first = AudioClip::Load("Sound/crowd_goal")->Samples();
	AudioClip::UnloadAll();
	EXPECT_EQ(AudioClip::Load("Sound/crowd_goal")->Samples(), first);
	// Made on worker threads, the same samples.
	AudioClip::UnloadAll();
	AudioClip::PreloadAll(true);
	EXPECT_EQ(AudioClip::Load("Sound/crowd_goal")->Samples(), first);
	EXPECT_TRUE(AudioClip::Load("Sound/BG_crowd")->Loopable());
}

} // namespace
