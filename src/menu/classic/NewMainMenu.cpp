/*
 * Leads from the front page to the other scenes: a choice writes any store flags it needs, then Go
 * shows the loading window, commits the store and loads the scene by name.
 */
#include "menu/classic/NewMainMenu.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "flow/ScreenFill.h"
#include "menu/GameLinks.h"
#include "tournament/ClassicTournament.h"

namespace menu::classic {

using engine::SettingsStore;
namespace keys = career::keys;

// The front page may open a run: the record in memory is the stored one from its first frame.
void NewMainMenu::Awake() { career::GameValues::LoadValues(); }

// Callers set their flags before this call, because the save here commits them ahead of the next
// scene.
void NewMainMenu::Go(const char *scene) {
	flow::Switch(loadingWindow, true);
	SettingsStore::Save();
	engine::SceneManager::Load(scene);
}

void NewMainMenu::QuickMatch() {
	SettingsStore::SetInt(keys::is_Quickmatch, 1);
	Go(kQuickPlayScene);
}

void NewMainMenu::Tornament() {
	SettingsStore::SetInt(keys::is_Quickmatch, 0);
	SettingsStore::SetInt(keys::is_match_start, 1);
	// A drawn tournament opens on its course, otherwise on the set-up.
	Go(tournament::ClassicDrawn() ? kTournamentScene : kTournamentSetUpScene);
}

void NewMainMenu::Settings() { Go(kSettingsScene); }
void NewMainMenu::RateUs() { GameLinks::Open(GameLinks::RateUs); }
void NewMainMenu::More() { GameLinks::Open(GameLinks::MoreGames); }
void NewMainMenu::MainMenu() { Go("mainmenu"); }

} // namespace menu::classic
