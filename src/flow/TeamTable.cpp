/*
 * Maps team numbers to names and flag sprite names, singly or as whole tables in team order.
 */
#include "flow/TeamTable.h"

#include <array>

namespace flow {

namespace {

// The position is the team number (Brazil 0, Mozambique 31), so reordering would part names from
// their flags and from stored team numbers.
constexpr std::array<std::string_view, kTeamCount> kNames = {
	"Brazil", "Spain", "Argentina", "Portugal", "Russia", "Iran", "Italy", "Kazakhstan",
	"Paraguay", "Ukraine", "Croatia", "Japan", "Thailand", "Egypt", "Morocco", "Azerbaijan",
	"Serbia", "Slovakia", "Czechia", "Vietnam", "Colombia", "Guatemala", "Costa Rica", "Panama",
	"Australia", "France", "Finland", "Poland", "Netherlands", "Belgium", "Angola", "Mozambique",
};

bool Valid(int team) { return team >= 0 && team < kTeamCount; }

} // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view TeamName(int team) { return Valid(team) ? kNames[team] : std::string_view(); }

std::string FlagSprite(int team) { return Valid(team) ? "flag/" + std::to_string(team) : std::string(); }

std::vector<std::string> TeamNames() {
	std::vector<std::string> names;
	for (std::string_view n : kNames) {
		names.emplace_back(n);
	}
	return names;
}

// Index i here and in TeamNames is the same team: entry 7 is "flag/7".
std::vector<std::string> FlagSprites() {
	std::vector<std::string> sprites;
	for (int i = 0; i < kTeamCount; ++i) {
		sprites.push_back(FlagSprite(i));
	}
	return sprites;
}

} // namespace flow
