#include "flow/PauseScript.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLife.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "flow/MatchAdPlacements.h"
#include "flow/MatchOrigin.h"
#include "flow/ScreenFill.h"
#include "flow/Tutorial.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"

#include <fmt/format.h>

namespace flow {

using namespace match;

using engine::SettingsStore;
namespace keys = career::keys;
using flow::Entry;
using flow::ShowPicture;
using flow::ShowTeamName;
using flow::ShowText;
using flow::Switch;
using flow::OpponentTeam;
using flow::UserTeam;

namespace {

// The advertising loader lives for the run and takes its registration with it when it goes; a run
// reset forgets it too (the pause window asks it first).
const engine::RunStatics::Registrar kAdStatics{ "MatchAdPlacements", engine::RunStatics::Lifetime::Run,
												[] { flow::MatchAdPlacements::instance = nullptr; } };

// The display's own reading: only the exact "False" is the first half; a missing value swaps.
bool FirstHalfOnDisplay() { return SettingsStore::GetString(keys::isHalfTime) == keys::kFalse; }

template <typename F>
void AskAds(F request) {
	if (flow::MatchAdPlacements::instance) {
		request(*flow::MatchAdPlacements::instance);
	}
}

} // namespace

std::string PauseScript::FormatClock(float minutes) { return fmt::format("{:05.2f}", minutes); }

std::string PauseScript::NameOf(int team) const { return Entry(name_flages, team); }
std::string PauseScript::FlagOf(int team) const { return Entry(flage, team); }

// A match scene begins with its clock running, as the menus do: the scene left may have frozen it
// on its last frame (a result whistled in the frame a button left it) with no panel here to undo it.
void PauseScript::Awake() {
	engine::CheckWiring(*this, "PauseScript", { { "pausePanel", pausePanel }, { "flage", flage }, { "name_flages", name_flages } });
	engine::Time::SetScale(1.0f);
	ShowTeams();
}

void PauseScript::Update() {
	if (Score::fTime != shownMinutes) {		// the clock stands still through replays and panels
		shownMinutes = Score::fTime;
		ShowText(Text_time, FormatClock(shownMinutes));
	}
	if (engine::Input::GetButtonDown("pause") || engine::Input::BackPressed()) {
		AskedToPause();
	}
}

void PauseScript::LateUpdate() { ShowScore(); }

void PauseScript::OnEnable() {
	lookAwaySub = engine::AppLife::PauseRequested().Subscribe([this] { AskedToPause(); });
}

void PauseScript::OnDisable() { engine::AppLife::PauseRequested().Unsubscribe(lookAwaySub); }

// A game already frozen by a result panel or a tutorial screen is not paused on top of it (resuming
// would run the match on behind the panel), nor is a goal replay, which keeps its own speed.
void PauseScript::AskedToPause() {
	const InGameState_Script *match = FindMatchState();
	if (engine::Time::Scale() > 0.0f && !(match && match->state == InGameState::REPLAY)) {
		Pause();
	}
}

// The half is read from the store here only, at creation and when the second half is asked for;
// the score beside the names follows what was read, every frame, without reading it again.
void PauseScript::ShowTeams() {
	firstHalfShown = FirstHalfOnDisplay();
	const bool first = firstHalfShown;
	const int left = first ? UserTeam() : OpponentTeam();
	const int right = first ? OpponentTeam() : UserTeam();
	ShowTeamName(text_player, NameOf(left));
	ShowPicture(sp_Pflage, FlagOf(left));
	ShowTeamName(text_oplayer, NameOf(right));
	ShowPicture(sp_oflage, FlagOf(right));
}

// The board shows a goal at once, from the match's own count: the copies in Score wait for the
// replay to end (a challenge is decided on them).
void PauseScript::ShowScore() {
	if (!liveMatch) {
		liveMatch = FindMatchState();
	}
	const int user = liveMatch ? liveMatch->score_local : Score::Goal_player;
	const int computer = liveMatch ? liveMatch->score_visiting : Score::Goal_oplayer;
	const bool first = firstHalfShown;
	ShowText(score_player, std::to_string(first ? user : computer));
	ShowText(score_oplayer, std::to_string(first ? computer : user));
}

// ---- buttons ----

void PauseScript::Pause() {
	ShowTeamName(p.player_txt, NameOf(UserTeam()));
	ShowTeamName(p.oppent_txt, NameOf(OpponentTeam()));
	ShowText(p.PlayerScore, std::to_string(Score::Goal_player));
	ShowText(p.OPlayerScore, std::to_string(Score::Goal_oplayer));
	ShowPicture(p.player_flage, FlagOf(UserTeam()));
	ShowPicture(p.oppoent_flage, FlagOf(OpponentTeam()));
	Switch(pausePanel, true);
	AskAds([](flow::MatchAdPlacements &ads) { ads.PauseMenuAds(); });
	engine::Time::SetScale(0.0f);
}

void PauseScript::Resume() {
	Switch(pausePanel, false);
	ResumeUnlessHeld();
}

bool PauseScript::Paused() const { return pausePanel && pausePanel->ActiveInHierarchy(); }

// A tutorial screen and the pause window may be up together; whichever closes first leaves the
// other holding the game (running under the pause window, the match also lost its buttons to it).
void ResumeUnlessHeld() {
	const engine::Scene *scene = engine::Scene::Current();
	const PauseScript *pause = scene ? scene->FindFirst<PauseScript>() : nullptr;
	const Tutorial *tutorial = scene ? scene->FindFirst<Tutorial>() : nullptr;
	if ((!pause || !pause->Paused()) && (!tutorial || !tutorial->ScreenShown())) {
		engine::Time::SetScale(1.0f);
	}
}

void PauseScript::Restart() {
	career::SetSecondHalf(false);
	Leave("GamePlay", 1);
	Score::is_menu_play = true;
	Switch(LoadingScreen, true);
	AskAds([](flow::MatchAdPlacements &ads) { ads.GameOver_RestartAds(); });
}

void PauseScript::Menu() {
	Leave(MatchOrigin::Spend(), 1);
	Score::is_menu_play = true;
	Switch(LoadingScreen, true);
	AskAds([](flow::MatchAdPlacements &ads) { ads.MainMenu_Ads(); });
}

void PauseScript::Next_half() {
	ShowTeams();
	career::SetSecondHalf(true);
	Leave("GamePlay", 0);
	Switch(LoadingScreen, true);
	AskAds([](flow::MatchAdPlacements &ads) { ads.GameOver_NextAds(); });
}

void PauseScript::Next() {
	Leave(MatchOrigin::Spend(), 1);
	Score::is_menu_play = false;
}

// The career goes out with the player: what the match counted since its last goal (shots, the
// opponent's goal kicks) is committed with the flags (the half is set before), or the menu's next
// load would drop it.
void PauseScript::Leave(std::string_view scene, int matchStart) {
	engine::Time::SetScale(1.0f);
	SettingsStore::SetInt(keys::is_match_start, matchStart);
	career::GameValues::Save();
	engine::SceneManager::Load(scene);
}

} // namespace flow
