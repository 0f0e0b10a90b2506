/*
 * Drives the advertisement loader through scripted networks and checks which network and format
 * each request ends up at. The fixture builds a scene with one loader, hands it a scripted network
 * per number and keeps raw pointers, so a test can switch readiness or failure between requests.
 * What is shown, rewarded or announced flows back into the fixture's log, reward count and
 * notices, which the tests compare. The last test builds its own engine and leaves the loader with
 * the networks it has by itself.
 */
#include "ads/AdsLoader.h"
#include "ads/RemoteConfig.h"
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ads::AdFormat;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

// ScriptedNetwork: a network whose readiness, reward and failure a test decides; every
// advertisement shown is written to the shared log as "<network>:<format>".
class ScriptedNetwork : public ads::AdNetwork {
public:
						ScriptedNetwork(int n, std::vector<std::string> &shown) : n(n), shown(shown) {}

	std::string			Name() const override { return "scripted " + std::to_string(n); }
	bool				IsReady(AdFormat f) override {
							if (throws) {
								throw std::runtime_error("sdk down");
							}
							// Both rewarded formats share the last flag, so clearing it on one
							// network takes away its rewarded video and its rewarded interstitial
							// together.
							return f == AdFormat::Interstitial ? interstitial : f == AdFormat::Video ? video : rewarded;
						}
	void				Show(AdFormat f) override {
							shown.push_back(std::to_string(n) + ":" + ads::FormatName(f));
							// The reward fires inside Show, not on a later frame, so a test can
							// check the count as soon as its request returns.
							if (rewards && (f == AdFormat::RewardedVideo || f == AdFormat::RewardedInterstitial) && onRewarded) {
								onRewarded();
							}
						}
	void				Load(AdFormat) override { ++loads; }

	bool				interstitial = true, video = true, rewarded = true, rewards = true, throws = false;
	int					loads = 0;

private:
	int					n;
	std::vector<std::string> &shown;
};

class AdsLoaderTest : public ::testing::Test {
protected:
	void SetUp() override {
		testkit::ResetRun();
		engine.StartScene("ads-test", [this](engine::Scene &scene) {
			loader = &scene.CreateObject("Ads").AddComponent<ads::AdsLoader>();
			for (int i = 1; i <= ads::kNetworkCount; ++i) {
				auto network = std::make_unique<ScriptedNetwork>(i, shown);
				// The pointer is taken before the move, which empties the local; from then on the
				// loader owns the network and nets only borrows it.
				nets[i] = network.get();
				loader->SetNetwork(i, std::move(network));
			}
			loader->onReward = [this] { ++rewards; };
			loader->notice = [this](const std::string &key) { notices.push_back(key); };
		});
		engine.Step();
	}
	void TearDown() override { testkit::ResetRun(); }

	// The networks five requests of a placement went to.
	std::string Five(void (ads::AdsLoader::*placement)()) {
		// Just the log is cleared; the counters go on from where they stand, so a caller wanting
		// the cycle from its start zeroes them first.
		shown.clear();
		for (int i = 0; i < 5; ++i) {
			(loader->*placement)();
		}
		std::string out;
		for (const std::string &s : shown) {
			// Entries start with the network's number, so "3:interstitial" adds "3"; taking one
			// character holds for numbers up to 9.
			out += s.substr(0, 1);
		}
		return out;
	}

	testkit::HeadlessEngine engine;
	ads::AdsLoader *loader = nullptr;
	// One slot more than there are networks, because they are numbered from 1; slot 0 stays null.
	ScriptedNetwork *nets[ads::kNetworkCount + 1] = {};
	std::vector<std::string> shown;
	std::vector<std::string> notices;
	int rewards = 0;
};

TEST_F(AdsLoaderTest, EachPlacementRotatesOverItsNetworksByTheFamilySetting) {
	struct Case {
		bool			family;
		void			(ads::AdsLoader::*placement)();
		const char *	networks;
	};
	const Case cases[] = {
		{ false, &ads::AdsLoader::MainMenu_Ads, "13213" },
		{ false, &ads::AdsLoader::PauseMenuAds, "13241" },
		{ false, &ads::AdsLoader::GameOver_NextAds, "12341" },
		{ false, &ads::AdsLoader::GameOver_RestartAds, "12341" },
		{ true, &ads::AdsLoader::MainMenu_Ads, "13241" },
		{ true, &ads::AdsLoader::PauseMenuAds, "13213" },
		{ true, &ads::AdsLoader::GameOver_NextAds, "12312" },
	};
	for (const Case &c : cases) {
		loader->isFamily = c.family;
		// Zeroing all four makes each row begin its cycle afresh: "13213" is the cycle 1, 3, 2
		// started a second time, "13241" the cycle 1, 3, 2, 4.
		loader->mainMenuCounter = loader->pauseCounter = loader->GONextCounter = loader->GOrestartCounter = 0;
		EXPECT_EQ(Five(c.placement), c.networks) << "family " << c.family;
	}
}

TEST_F(AdsLoaderTest, ANetworkWithNothingReadyPassesTheRequestOn) {
	nets[1]->interstitial = false;
	nets[3]->interstitial = false;
	loader->MainMenu_Ads();				// 1 -> 3 -> 2's video
	EXPECT_EQ(shown, (std::vector<std::string>{ "2:video" }));
	EXPECT_EQ(nets[1]->loads, 1) << "the network passing on loads one for next time";
	nets[2]->video = false;
	shown.clear();
	loader->MainMenu_Ads();				// step 2 is network 3: -> 2's video, not ready: dropped
	EXPECT_TRUE(shown.empty());
	nets[4]->interstitial = false;
	nets[1]->interstitial = true;
	loader->pauseCounter = 3;			// network 4 -> 1
	loader->PauseMenuAds();
	EXPECT_EQ(shown, (std::vector<std::string>{ "1:interstitial" }));
}

TEST_F(AdsLoaderTest, AFailingNetworkIsLoggedAndItsRotationMovesOn) {
	nets[1]->throws = true;
	loader->MainMenu_Ads();
	EXPECT_EQ(loader->mainMenuCounter, 1) << "a network that always fails must not keep every turn";
	EXPECT_EQ(shown, (std::vector<std::string>{ "3:interstitial" }));
	EXPECT_TRUE(engine.Log().Contains("scripted 1 interstitial failed"));
}

TEST_F(AdsLoaderTest, SwitchedOffRemotelyNothingShowsAndNoCounterMoves) {
	SettingsStore::SetInt(ads::kAdsStatus, 0);
	loader->MainMenu_Ads();
	loader->GameOver_RestartAds();
	loader->FreeCash();
	EXPECT_TRUE(shown.empty());
	EXPECT_EQ(loader->mainMenuCounter + loader->GOrestartCounter, 0);
	EXPECT_EQ(SettingsStore::GetInt(keys::FreeCash), 0);
}

TEST_F(AdsLoaderTest, TheFreeCurrencyVideoFallsBackAndSaysSoWhenThereIsNone) {
	loader->FreeCash();
	EXPECT_EQ(shown, (std::vector<std::string>{ "2:rewardedVideo" }));
	EXPECT_EQ(rewards, 1);
	EXPECT_EQ(SettingsStore::GetInt(keys::FreeCash), 1) << "cleared by the reward's payment, not here";

	nets[2]->rewarded = false;
	shown.clear();
	loader->FreeCash();
	EXPECT_EQ(shown, (std::vector<std::string>{ "3:rewarded interstitial" }));

	nets[3]->rewarded = false;
	shown.clear();
	loader->FreeCash();
	EXPECT_TRUE(shown.empty());
	EXPECT_EQ(notices, (std::vector<std::string>{ "ads.no_video" }));
	EXPECT_EQ(rewards, 2);
}

// Does the run reset itself, as it stands outside the fixture. The two placement requests must
// leave no notice; the single one expected comes from the free video.
TEST(AdsOnDesktop, NothingIsReadyNothingFailsAndTheFreeVideoSaysSo) {
	testkit::ResetRun();
	testkit::HeadlessEngine engine;
	ads::AdsLoader *loader = nullptr;
	std::vector<std::string> notices;
	engine.StartScene("desktop", [&](engine::Scene &scene) {
		loader = &scene.CreateObject("Ads").AddComponent<ads::AdsLoader>();
		loader->notice = [&](const std::string &key) { notices.push_back(key); };
	});
	engine.Step();
	loader->MainMenu_Ads();
	loader->PauseMenuAds();
	loader->FreeCash();
	EXPECT_EQ(notices, (std::vector<std::string>{ "ads.no_video" }));
	EXPECT_FALSE(engine.Log().Contains("failed"));
	testkit::ResetRun();
}

} // namespace
