#include "app/autoplay/MatchSetup.h"

#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "flow/QuickMatch.h"
#include "match/InGameState_Script.h"

namespace app {

using engine::SettingsStore;
namespace keys = career::keys;

void PrepareMatchFlags() {
	const bool continuing = SettingsStore::HasKey(keys::is_match_start) && SettingsStore::GetInt(keys::is_match_start) == 0;
	if (continuing && career::IsSecondHalf()) {
		match::InGameState_Script::is_halfmatch_complete = true;
		match::InGameState_Script::is_fullmatch_complete = false;
		const int secondsPerMinute = std::max(1, career::GameValues::GameTime * 60 / 90);
		match::InGameState_Script::timer = 45.0f * static_cast<float>(secondsPerMinute);
		engine::Log::Info("Second half of the stored match");
		return;
	}
	if (SettingsStore::GetInt(keys::is_match_start) == 1) {
		// The menu set a match up, or the last one was paid at full time: either way a new match,
		// which starts in the first half whatever half the last one ended in.
		career::SetSecondHalf(false);
		return;
	}
	SettingsStore::SetInt(keys::flag_player_no, career::GameValues::SelectedTeam);
	flow::SetQuickMatchFlags(flow::DrawOpponent(career::GameValues::SelectedTeam));
}

} // namespace app
