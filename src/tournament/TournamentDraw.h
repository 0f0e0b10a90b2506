#pragma once
// TournamentDraw: the eight fixed groups of four and the draw of a new tournament: the user's
// group, its three opponents in playing order and the three other groups shown beside it.

#include "career/StoreKeys.h"

#include <array>

namespace tournament {

inline constexpr int	kGroupSize = 4;
inline constexpr int	kShownGroups = 4;		// the panel's tabs; the first is the user's group

using Group = std::array<int, kGroupSize>;

struct Draw {
	std::array<int, kShownGroups> tabs{};						// fixed group shown on each tab
	std::array<int, career::kTournamentOpponents> opponents{};	// in playing order
};

// Group g (0-7) holds the teams g, g + 4, g + 8, g + 12 for the first four and 16 + ... for the rest.
const std::array<Group, career::kGroupCount> &FixedGroups();
// The first fixed group that holds the team; -1 for a number that is no team.
int						GroupOf(int team);

// A new tournament for the user's team: its group on tab 1, the group's other teams as the
// opponents in group order, and for tabs 2-4 group 0 unless taken, else a distinct group drawn
// from the run's generator.
Draw					DrawTournament(int userTeam);

// True when a stored draw still belongs to the team: tab 1 is the team's group, the opponents are
// that group's other teams, and the tabs show four different groups. A damaged or foreign draw is
// drawn again rather than played.
bool					DrawFits(const Draw &draw, int userTeam);

} // namespace tournament
