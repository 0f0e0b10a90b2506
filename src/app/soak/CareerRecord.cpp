/*
 * Copies the career's fields into a flat list of numbers, writes such a list back, and lists the
 * differences between two of them. EachField is the single table behind it all: names, Capture and
 * Restore all walk it, so position i means the same field everywhere. That holds only while the
 * table's order is fixed during a run. A field left out of it is neither captured, restored nor
 * compared.
 */
#include "app/soak/CareerRecord.h"

#include "career/GameValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

namespace soak {

using career::GameValues;

namespace {

// Visits every stored field of the record with its store key (an array's with "{}" for the index
// given, else -1), in one fixed order; names are only put together where a report needs them.
template <typename Visit>
void EachField(Visit &&visit) {
	using GV = GameValues;
	// Hands over each element by reference, so the same walk serves for reading in Capture and for
	// writing in Restore.
	const auto array = [&](const char *name, auto &fields) {
		for (size_t i = 0; i < fields.size(); ++i) {
			visit(name, static_cast<int>(i), fields[i]);
		}
	};
	visit("SoundVolume", -1, GV::SoundVolume);
	visit("MusicVolume", -1, GV::MusicVolume);
	// The key can differ from the member's name, as here and in "TotalGolsMade"; reports show the
	// key.
	visit("flag_player_no", -1, GV::SelectedTeam);
	array("Team{}Speed", GV::Speed);
	array("Team{}Attack", GV::Attack);
	array("Team{}Power", GV::Power);
	visit("PlayerUniform", -1, GV::PlayerUniform);
	visit("Group1", -1, GV::Group1);
	visit("Group2", -1, GV::Group2);
	visit("Group3", -1, GV::Group3);
	visit("Group4", -1, GV::Group4);
	visit("PlayerMoney", -1, GV::PlayerMoney);
	visit("MatchTutorial", -1, GV::MatchTutorial);
	visit("PaneltyTutorial", -1, GV::PaneltyTutorial);
	visit("TournamentStage", -1, GV::TournamentStage);
	visit("TournamentStatus", -1, GV::TournamentStatus);
	visit("IsTournamentMatch", -1, GV::IsTournamentMatch);
	array("GroupOpponentID{}", GV::GroupOpponentID);
	visit("TotalMatchWon", -1, GV::TotalMatchWon);
	visit("TotalMatchLose", -1, GV::TotalMatchLose);
	visit("TotalGolsMade", -1, GV::TotalGoalsMade);
	visit("TotalMatchesStarted", -1, GV::TotalMatchesStarted);
	visit("TotalGoalsRecieved", -1, GV::TotalGoalsRecieved);
	visit("TotalShoots", -1, GV::TotalShoots);
	visit("TotalCornerPlayed", -1, GV::TotalCornerPlayed);
	visit("FieldPositionsSet", -1, GV::FieldPositionsSet);
	visit("SelectedBall", -1, GV::SelectedBall);
	array("ClothLockStatus{}", GV::ClothLockStatus);
	array("BallLockStatus{}", GV::BallLockStatus);
	array("ChallangeLockStatus{}", GV::ChallangeLockStatus);
	visit("GameDifficulity", -1, GV::GameDifficulity);
	visit("GameTime", -1, GV::GameTime);
	visit("isFirstRun", -1, GV::isFirstRun);
}

const std::vector<std::string> &FieldNames() {
	// Built on the first call and kept, since the table's names don't change.
	static const std::vector<std::string> names = [] {
		std::vector<std::string> n;
		EachField([&](const char *name, int index, const auto &) {
			// The name is a format string known only at run time, hence fmt::runtime:
			// "Team{}Speed" with index 2 becomes "Team2Speed", while index -1 leaves the name as
			// it is.
			n.push_back(index < 0 ? std::string(name) : fmt::format(fmt::runtime(name), index));
		});
		return n;
	}();
	return names;
}

// The tournament's draw: its groups and their opponents.
bool IsDraw(const std::string &name) { return name.starts_with("Group"); }

// Finds the position by name, then reads the value at that position, so the values must come from
// Capture. An unknown name gives 0.
double ValueOf(const std::vector<double> &values, const std::string &name) {
	const std::vector<std::string> &names = FieldNames();
	const auto it = std::find(names.begin(), names.end(), name);
	return it == names.end() ? 0.0 : values[static_cast<size_t>(it - names.begin())];
}

} // namespace

CareerRecord CareerRecord::Capture() {
	CareerRecord r;
	r.values.reserve(FieldNames().size());
	// A double holds any 32-bit integer or float exactly, so fields of these types survive the
	// trip through the list and back.
	EachField([&](const char *, int, const auto &field) { r.values.push_back(static_cast<double>(field)); });
	return r;
}

void CareerRecord::Restore() const {
	size_t i = 0;
	// Casts each value back to its field's own type, in the order Capture read them. Only memory
	// changes, not the store; an empty record changes nothing.
	EachField([&](const char *, int, auto &field) {
		if (i < values.size()) {
			field = static_cast<std::remove_reference_t<decltype(field)>>(values[i++]);
		}
	});
}

std::vector<std::string> CareerRecord::Differences(const CareerRecord &other) const {
	std::vector<std::string> out;
	const std::vector<std::string> &names = FieldNames();
	// With status 0 in both records, Group2 going from 3 to 5 isn't reported, but a change of
	// PlayerMoney is. One running tournament is enough to compare the draw.
	const bool drawCounts = ValueOf(values, "TournamentStatus") != 0.0 || ValueOf(other.values, "TournamentStatus") != 0.0;
	for (size_t i = 0; i < names.size() && i < values.size() && i < other.values.size(); ++i) {
		if (values[i] != other.values[i] && (drawCounts || !IsDraw(names[i]))) {
			out.push_back(fmt::format("{} {} -> {}", names[i], values[i], other.values[i]));
		}
	}
	return out;
}

} // namespace soak
