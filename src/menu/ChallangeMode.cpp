/*
 * Brings the challenge list in line with the career's locks, taking the goal target from the
 * challenge table. The three part arrays share the challenge number as index.
 */
#include "menu/ChallangeMode.h"

#include "career/Challenges.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"

#include <string>

namespace menu {

// The range test comes before the table lookup, so an unknown id gets the match text.
const char *ChallangeMode::DescriptionKey(int id) {
	const bool penalty = id >= 0 && id < career::kChallengeCount && career::Challanges()[static_cast<size_t>(id)].isPaneltyMode;
	return penalty ? "challenge.penalty" : "challenge.match";
}

void ChallangeMode::ShowLocks() {
	for (int id = 0; id < career::kChallengeCount; ++id) {
		const size_t i = static_cast<size_t>(id);
		const bool open = career::ChallangeOpen(id);
		Show(Locks[i], !open);
		if (ChallangeButtons[i]) {
			ChallangeButtons[i]->interactable = open;
		}
		if (Descriptions[i]) {
			Descriptions[i]->SetKey(DescriptionKey(id), { std::to_string(career::Challanges()[i].GoalsRequired) });
		}
	}
}

} // namespace menu
