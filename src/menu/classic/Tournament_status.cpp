#include "menu/classic/Tournament_status.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/store/SettingsStore.h"
#include "flow/ScreenFill.h"
#include "tournament/ClassicTournament.h"

namespace menu::classic {

void Tournament_status::Refresh() {
	if (is_player_team) {
		teamno = career::GameValues::SelectedTeam;
	} else {
		group_set = tournament::ClassicStage();
		teamno = tournament::ClassicOpponent(group_set);
		// A damaged stage names no team: the flag stays empty and the stored opponent stands.
		if (teamno >= 0) {
			engine::SettingsStore::SetInt(career::keys::flag_oplayer_no, teamno);
		}
	}
	flow::ShowPicture(flag, teamno >= 0 ? flow::Entry(flags, teamno) : "");
}

} // namespace menu::classic
