/*
 * Setters that tolerate unset elements, and lookups that tolerate bad team numbers, so a screen
 * can fill itself without testing each part first.
 */
#include "flow/ScreenFill.h"

#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "looks/TeamTable.h"

namespace flow {

void ShowText(engine::Label *label, const std::string &text) {
	if (label) {
		label->SetText(text);
	}
}

void ShowKey(engine::Label *label, const std::string &key, std::vector<std::string> args) {
	if (label) {
		label->SetKey(key, std::move(args));
	}
}

void ShowTeamName(engine::Label *label, const std::string &name) {
	const std::string key = TeamNameArg(name);
	// TeamNameArg hands the name back unchanged when the string table lacks its key, so equality
	// means there is nothing to translate and the literal is shown.
	if (key == name) {
		ShowText(label, name);
	} else {
		ShowKey(label, key);
	}
}

std::string TeamNameArg(const std::string &name) {
	const std::string key = looks::TeamNameKey(name);
	return engine::StringTable::Has(0, key) ? key : name;
}

void ShowPicture(engine::Image *image, const std::string &sprite) {
	if (image) {
		image->sprite = sprite;
	}
}

void Switch(engine::GameObject *object, bool on) {
	if (object) {
		object->SetActive(on);
	}
}

const std::string &Entry(const std::vector<std::string> &table, int team) {
	// Static because the function returns a reference, which must outlive the call. In a table of
	// 32, team 31 gives the last entry, while -1 and 32 give this one.
	static const std::string none;
	return team >= 0 && team < static_cast<int>(table.size()) ? table[team] : none;
}

int UserTeam() { return engine::SettingsStore::GetInt(career::keys::flag_player_no); }
int OpponentTeam() { return engine::SettingsStore::GetInt(career::keys::flag_oplayer_no); }

} // namespace flow
