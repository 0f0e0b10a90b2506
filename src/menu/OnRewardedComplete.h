#pragma once
// OnRewardedComplete: turns a rewarded video watched to its end into the menu's free currency.
//
// Ad networks report through RewardedVideoListener, so the game's side is tested without one.
// The prize is paid only for a video the menu's free-currency button asked for ("FreeCash" 1),
// and once: the flag is cleared in the same save as the payment, so a crash between them can
// neither pay twice nor lose the flag without the payment. A report that arrives while no menu
// is loaded still pays; only the menu's labels and message wait for a menu.

namespace menu {

// What an ad network tells the game about rewarded videos.
class RewardedVideoListener {
public:
	virtual				~RewardedVideoListener() = default;
	// The video was watched to its end and its reward earned.
	virtual void		OnRewardedVideoCompleted() = 0;
};

// The game's one listener: pays the free-currency video.
class OnRewardedComplete : public RewardedVideoListener {
public:
	static constexpr int kReward = 100;

	// The one listener of the run.
	static OnRewardedComplete &instance();

	void				OnRewardedVideoCompleted() override { GiveReward(); }
	// Pays the prize when a free-currency video was asked for; returns the amount paid.
	int					GiveReward();
};

} // namespace menu
