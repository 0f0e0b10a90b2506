#pragma once
// DailyRewardView: the daily reward's panel and its button on the home panel: the week of prizes
// with today's marked, and the claim. The button shows only while today's prize is claimable.

#include "engine/core/Component.h"

#include <array>

namespace engine {
class Button;
class GameObject;
}

namespace menu {

// Shows the daily reward's state and pays the claim.
class DailyRewardView : public engine::Component {
public:
	static constexpr int	kDays = 7;

	engine::GameObject *	HomeButton = nullptr;		// on the home panel
	engine::Button *		ClaimButton = nullptr;
	std::array<engine::GameObject *, kDays> Today{};	// each day's mark

	void					Refresh();
	// Pays today's prize (once), refreshes the currency and the panel; returns the amount.
	int						Claim();

protected:
	void					Start() override { Refresh(); }
};

} // namespace menu
