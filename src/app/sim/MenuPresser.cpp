#include "app/sim/MenuPresser.h"

#include "engine/core/GameObject.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

using engine::UiDriver;

constexpr int			kLadder[] = { 5, 10, 15, 30, 45 };
constexpr const char *	kDifficulties[] = { "difficulty.easy", "difficulty.normal", "difficulty.hard" };

std::string Shown(const char *path) {
	const engine::GameObject *o = UiDriver::Find(path);
	const engine::Label *label = o ? o->GetComponent<engine::Label>() : nullptr;
	return label ? label->Shown() : std::string();
}

// Which way to step a ladder from what it reads to what is wanted: -1, 0 or +1.
int Direction(const std::string &shown, const std::vector<std::string> &rungs, int wanted) {
	const auto at = std::find(rungs.begin(), rungs.end(), shown);
	const int now = at == rungs.end() ? 0 : static_cast<int>(at - rungs.begin());
	return (wanted > now) - (wanted < now);
}

} // namespace

std::string MenuPresser::NextButton() const {
	if (UiDriver::IsPressable("PrivacyScreen/AcceptButton")) {
		return "PrivacyScreen/AcceptButton";
	}
	if (UiDriver::IsPressable("TeamSelectScreen/DoneButton")) {
		return "TeamSelectScreen/DoneButton";
	}
	if (UiDriver::IsPressable("MatchViewScreen/PlayButton")) {
		std::vector<std::string> lengths;
		for (int m : kLadder) {
			lengths.push_back(engine::StringTable::Format("match.minutes", std::vector<std::string>{ std::to_string(m) }));
		}
		const int rung = static_cast<int>(std::find(std::begin(kLadder), std::end(kLadder), minutes) - std::begin(kLadder));
		if (const int step = Direction(Shown("MatchViewScreen/TimeText"), lengths, rung)) {
			return step > 0 ? "MatchViewScreen/TimeNextButton" : "MatchViewScreen/TimePrevButton";
		}
		std::vector<std::string> levels;
		for (const char *key : kDifficulties) {
			levels.push_back(engine::StringTable::Get(key));
		}
		if (const int step = Direction(Shown("MatchViewScreen/DifficultyText"), levels, difficulty)) {
			return step > 0 ? "MatchViewScreen/DifficultyNextButton" : "MatchViewScreen/DifficultyPrevButton";
		}
		return "MatchViewScreen/PlayButton";
	}
	if (UiDriver::IsPressable("PlayModeScreen/QuickMatchButton")) {
		return "PlayModeScreen/QuickMatchButton";
	}
	if (UiDriver::IsPressable("MainMenuScreen/PlayButton")) {
		return "MainMenuScreen/PlayButton";
	}
	return {};
}

bool MenuPresser::Think(float realSeconds) {
	if (started) {
		return true;
	}
	const std::string button = NextButton();
	if (button.empty()) {
		seen = 0.0f;
		return false;
	}
	seen += realSeconds;
	if (seen < kReadSeconds) {
		return false;
	}
	seen = 0.0f;
	started = UiDriver::Press(button) && button == "MatchViewScreen/PlayButton";
	return started;
}

} // namespace app
