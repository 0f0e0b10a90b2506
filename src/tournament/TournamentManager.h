#pragma once
// TournamentManager: the menu's tournament panels: the group table with its four tabs, the next
// opponent's panel with both teams' strength, and the start of each tournament match.
//
// The draw and the career's course of a tournament are TournamentDraw and TournamentProgress;
// this component shows them and starts matches. Flags and names come from the game's team
// tables. Scene sets: the display elements below and `startMatch`, the menu's tournament start
// (click sound, then "GamePlay" through the loading screen); `cancelChallenge` leaves a challenge.

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"
#include "tournament/TournamentDraw.h"

#include <array>
#include <functional>

namespace engine {
class Image;
class Label;
}

namespace tournament {

class TournamentManager : public engine::Component {
public:
	static constexpr int	kRows = kGroupSize;

	// The fixed groups, team numbers in group order.
	std::array<Group, career::kGroupCount> Groups = FixedGroups();
	// The fixed group each tab shows; PlayGroup[0] is the user's.
	std::array<int, kShownGroups> PlayGroup = { 0, 1, 2, 3 };

	std::array<engine::Image *, kRows> Flag{};			// the shown group's flags, in group order
	std::array<engine::Label *, kRows> Name{};
	std::array<engine::Label *, kRows> Matches{};
	std::array<engine::Label *, kRows> Win{};
	std::array<engine::Label *, kRows> Lose{};
	std::array<engine::Label *, kRows> Points{};
	std::array<engine::Image *, kShownGroups> GroupButtons{};
	engine::Vec4			SelectedColor = engine::colors::White;

	engine::Image *			PlayerFlag = nullptr;		// the match panel
	engine::Image *			OpponentFlag = nullptr;
	engine::Image *			PlayerStrength = nullptr;
	engine::Image *			OpponentStrength = nullptr;
	engine::Label *			PlayerName = nullptr;
	engine::Label *			OpponentName = nullptr;

	std::function<void()>	startMatch;
	std::function<void()>	cancelChallenge;

	// Bound to the panels' controls.
	void					SetupGroups();
	void					UpdateMatchStatus(int groupId);
	void					ChangeColor(int id);
	void					AssignGroups(int groupNumber, int groupValue);
	void					OpenTournamentMatchScreen();
	void					StartNewTournament();

	// The strength a team shows: its three ratings over their sum at best, 0-1.
	static float			Strength(int team);

protected:
	void					Start() override;

private:
	void					ShowTeam(engine::Image *flag, engine::Label *name, int team) const;
	void					ShowCounts();

	int						shownTab = 0;
};

} // namespace tournament
