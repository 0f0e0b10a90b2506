#pragma once
// AdsLoader: which advertisement is asked for at which moment of play, in a fixed rotation over
// the four networks per moment, and the rewarded video that pays for the free currency.
//
//   placement              asked for by                                  rotation
//   MainMenu_Ads           the team panel; leaving a match or shoot-out  1, 3, 2 (video), 4 if isFamily
//   PauseMenuAds           the mode panel; pausing                       1, 3, 2 (video), 4 unless isFamily
//   GameOver_NextAds       the second half                               1, 2 (video), 3, 4 unless isFamily
//   GameOver_RestartAds    a restart                                     1, 2 (video), 3, 4 unless isFamily
//
// A network with nothing ready starts loading one and passes the request on: 1 -> 3 -> 2 (video),
// 4 -> 1; network 2's video is dropped; its rewarded video goes to 3's rewarded interstitial, and
// when that is not ready either the player hears "Sorry! No Video Available..." (when the video was
// the free-currency one). "AdsStatus" false (remote configuration) switches every placement off.
//
// One loader lives for the whole run (the first registers itself and keeps its object across
// scenes; a later one removes its own object). It serves the match screens' placements. A network
// whose call fails is logged and its rotation moves on all the same, so one failing network never
// takes the placement's every turn.

#include "ads/AdNetwork.h"
#include "engine/core/Component.h"
#include "flow/MatchAdPlacements.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ads {

inline constexpr int	kNetworkCount = 4;

class AdsLoader : public engine::Component, public flow::MatchAdPlacements {
public:
	static inline AdsLoader *instance = nullptr;

	bool				isFamily = false;			// scene setting
	int					mainMenuCounter = 0;
	int					pauseCounter = 0;
	int					GONextCounter = 0;
	int					GOrestartCounter = 0;

	// The game's handlers: the rewarded video paid (OnRewardedComplete), a short notice by
	// string-table key. Either may be unset; then nothing is paid or shown.
	std::function<void()> onReward;
	std::function<void(const std::string &key)> notice;

						AdsLoader();
						~AdsLoader() override;

	// Network n (1-4); the platform's networks at start, null ones on a desktop.
	void				SetNetwork(int n, std::unique_ptr<AdNetwork> network);
	AdNetwork &			Network(int n) { return *networks[static_cast<size_t>(n - 1)]; }

	void				MainMenu_Ads() override;
	void				PauseMenuAds() override;
	void				GameOver_NextAds() override;
	void				GameOver_RestartAds() override;
	void				FreeCash();

	// Network 1's banners, offered to the scenes.
	void				ShowBanner(BannerPlace place) { Network(1).ShowBanner(place); }
	void				ShowBanner() { Network(1).ShowBanner(); }
	void				HideBanner() { Network(1).HideBanner(); }
	void				DestroyBanners() { Network(1).DestroyBanners(); }

	// One step of a rotation: a network and the format asked of it.
	struct Step {
		int				network;
		AdFormat		format;
	};
	// The rotation of each placement for a family setting, first step first.
	static std::vector<Step> MainMenuRotation(bool family);
	static std::vector<Step> PauseRotation(bool family);
	static std::vector<Step> GameOverRotation(bool family);

protected:
	void				Awake() override;
	void				Start() override;

private:
	void				Place(const std::vector<Step> &rotation, int &counter);
	// Shows `format` on network n or passes it on; false when nothing was shown.
	bool				Ask(int n, AdFormat format);
	bool				TryShow(int n, AdFormat format);

	std::array<std::unique_ptr<AdNetwork>, kNetworkCount> networks;
};

} // namespace ads
