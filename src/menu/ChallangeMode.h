#pragma once
// ChallangeMode: the challenge list of the challenge panel: each challenge's button, usable only
// while its lock is open, its lock mark and its description.

#include "career/StoreKeys.h"
#include "engine/core/Component.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Label;
}

namespace menu {

// The list's parts, by challenge number.
struct ChallangeParts {
	std::array<engine::GameObject *, career::kChallengeCount> Locks{};
	std::array<engine::Label *, career::kChallengeCount> Descriptions{};
	std::array<engine::Button *, career::kChallengeCount> ChallangeButtons{};
};

// Keeps the list's buttons and lock marks in step with the career's locks.
class ChallangeMode : public engine::Component, public ChallangeParts {
public:
	// Lock marks and buttons by the career's lock state.
	void					ShowLocks();
	// The description's key and its goal target for challenge `id`.
	static const char *		DescriptionKey(int id);

protected:
	// Each showing reads the locks afresh, so an unlock is never shown late.
	void					OnEnable() override { ShowLocks(); }
};

} // namespace menu
