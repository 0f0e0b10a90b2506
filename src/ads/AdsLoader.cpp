/*
 * Turns a moment in the game into a request for an advertisement. A placement takes the next step
 * of its own rotation, Ask tries that network and then a fixed chain of substitutes, and TryShow
 * shows the advertisement or loads one for later. The placements and the free-cash request do
 * nothing while AdsStatus() is false.
 */
#include "ads/AdsLoader.h"

#include "ads/RemoteConfig.h"
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#include <exception>

namespace ads {

using engine::SettingsStore;
namespace keys = career::keys;

const char *FormatName(AdFormat format) {
	switch (format) {
	case AdFormat::Interstitial:			return "interstitial";
	case AdFormat::Video:					return "video";
	case AdFormat::RewardedVideo:			return "rewardedVideo";
	case AdFormat::RewardedInterstitial:	return "rewarded interstitial";
	}
	return "?";
}

AdsLoader::AdsLoader() {
	for (int n = 1; n <= kNetworkCount; ++n) {
		SetNetwork(n, std::make_unique<NullNetwork>("network " + std::to_string(n)));
	}
}

AdsLoader::~AdsLoader() {
	if (instance == this) {
		instance = nullptr;
		flow::MatchAdPlacements::instance = nullptr;
	}
}

void AdsLoader::SetNetwork(int n, std::unique_ptr<AdNetwork> network) {
	// Looks up onReward when the reward arrives, so it may be set after the network. The captured
	// pointer means a network must not call this once the loader is gone.
	network->onRewarded = [this] {
		if (onReward) {
			onReward();
		}
	};
	networks[static_cast<size_t>(n - 1)] = std::move(network);
}

void AdsLoader::Awake() {
	if (instance && instance != this) {
		engine::GameObject::Destroy(&Object());
		return;
	}
	instance = this;
	flow::MatchAdPlacements::instance = this;
	Object().KeepAcrossScenes();
}

void AdsLoader::Start() {
	mainMenuCounter = pauseCounter = GONextCounter = GOrestartCounter = 0;
}

std::vector<AdsLoader::Step> AdsLoader::MainMenuRotation(bool family) {
	std::vector<Step> r = { { 1, AdFormat::Interstitial }, { 3, AdFormat::Interstitial }, { 2, AdFormat::Video } };
	if (family) {
		r.push_back({ 4, AdFormat::Interstitial });
	}
	return r;
}

std::vector<AdsLoader::Step> AdsLoader::PauseRotation(bool family) {
	// Asks for the short list whatever the flag, because here network 4 joins when family is
	// false, the reverse of the main menu.
	std::vector<Step> r = MainMenuRotation(false);
	if (!family) {
		r.push_back({ 4, AdFormat::Interstitial });
	}
	return r;
}

std::vector<AdsLoader::Step> AdsLoader::GameOverRotation(bool family) {
	std::vector<Step> r = { { 1, AdFormat::Interstitial }, { 2, AdFormat::Video }, { 3, AdFormat::Interstitial } };
	if (!family) {
		r.push_back({ 4, AdFormat::Interstitial });
	}
	return r;
}

void AdsLoader::MainMenu_Ads() { Place(MainMenuRotation(isFamily), mainMenuCounter); }
void AdsLoader::PauseMenuAds() { Place(PauseRotation(isFamily), pauseCounter); }
void AdsLoader::GameOver_NextAds() { Place(GameOverRotation(isFamily), GONextCounter); }

void AdsLoader::GameOver_RestartAds() {
	if (!AdsStatus()) {
		return;
	}
	SettingsStore::SetString(keys::IsFreeCash, "No");
	Place(GameOverRotation(isFamily), GOrestartCounter);
}

void AdsLoader::FreeCash() {
	if (!AdsStatus()) {
		return;
	}
	// Written before asking, since the end of the rewarded chain reads it to decide whether to
	// give notice.
	SettingsStore::SetString(keys::IsFreeCash, "Yes");
	SettingsStore::SetInt(keys::FreeCash, 1);
	Ask(2, AdFormat::RewardedVideo);
}

void AdsLoader::Place(const std::vector<Step> &rotation, int &counter) {
	if (!AdsStatus()) {
		return;
	}
	// A rotation can be shorter than at the last call: a counter of 3 with three steps restarts at
	// 0 and leaves 1.
	const int step = counter >= 0 && counter < static_cast<int>(rotation.size()) ? counter : 0;
	Ask(rotation[static_cast<size_t>(step)].network, rotation[static_cast<size_t>(step)].format);
	// Moves on even when nothing was shown.
	counter = (step + 1) % static_cast<int>(rotation.size());
}

// With nothing ready, an interstitial asked of network 4 tries 4, 1, 3, then 2's video, and
// returns false. No substitute leads back, so the recursion ends.
bool AdsLoader::Ask(int n, AdFormat format) {
	if (TryShow(n, format)) {
		return true;
	}
	switch (format) {
	case AdFormat::Interstitial:
		// 1 -> 3 -> 2's video, 4 -> 1.
		return n == 1 ? Ask(3, AdFormat::Interstitial) : n == 3 ? Ask(2, AdFormat::Video) : n == 4 ? Ask(1, AdFormat::Interstitial) : false;
	case AdFormat::Video:
		return false;			// dropped
	case AdFormat::RewardedVideo:
		return Ask(3, AdFormat::RewardedInterstitial);
	case AdFormat::RewardedInterstitial:
		if (SettingsStore::GetString(keys::IsFreeCash) == "Yes" && notice) {
			notice("ads.no_video");
		}
		return false;
	}
	return false;
}

// Ready: shown. Not ready: the next one is loaded for another time. A failing call is logged and
// counts as nothing shown.
bool AdsLoader::TryShow(int n, AdFormat format) {
	AdNetwork &network = Network(n);
	try {
		if (network.IsReady(format)) {
			network.Show(format);
			return true;
		}
		// Skipped when IsReady or Show throws; Ask then goes on to its substitute as for a network
		// that is not ready.
		network.Load(format);
	} catch (const std::exception &e) {
		engine::Log::Warningf("Advertising: {} {} failed: {}", network.Name(), FormatName(format), e.what());
	} catch (...) {
		engine::Log::Warningf("Advertising: {} {} failed", network.Name(), FormatName(format));
	}
	return false;
}

} // namespace ads
