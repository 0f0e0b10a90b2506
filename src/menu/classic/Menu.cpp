/*
 * Runs the classic menu's panels and passes the chosen match on to the match scene. Awake loads
 * the career record, then Start calls defaults, which reads the stored choices into the fields and
 * fills the labels before a panel is shown. From then on the arrows change a number, store it and
 * redraw from the fields. A match start has a fixed order: the opponent and the flags are stored
 * first, then StartMatch loads the scene. The classic tournament's state is kept by the tournament
 * functions and read afresh when it is shown.
 */
#include "menu/classic/Menu.h"

#include "career/GameValues.h"
#include "career/StoreKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "flow/MatchOrigin.h"
#include "flow/ScreenFill.h"
#include "match/Score.h"
#include "menu/GameLinks.h"
#include "menu/classic/ClassicSound.h"
#include "menu/classic/NewMainMenu.h"
#include "menu/classic/Tournament_status.h"
#include "tournament/ClassicTournament.h"
#include "tournament/TournamentProgress.h"

#include <algorithm>

namespace menu::classic {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

constexpr int kFirstOpponent = 2;

// A stored choice outside its labels reads as the first.
int Checked(int index, size_t count) { return index >= 0 && index < static_cast<int>(count) ? index : 0; }

// Null when no Menu is up or its object carries no ClassicSound; SetSound then just stores the
// choice.
ClassicSound *Sound() {
	return Menu::instance ? Menu::instance->Object().GetComponent<ClassicSound>() : nullptr;
}

} // namespace

void Menu::Awake() {
	// The first Menu keeps the slot, and OnDestroy clears it for that one alone, so a second Menu
	// going away leaves the pointer intact.
	if (!instance) {
		instance = this;
	}
	// A classic scene may be the first of the run: the record is read before anything writes it.
	GameValues::LoadValues();
}

void Menu::OnDestroy() {
	if (instance == this) {
		instance = nullptr;
	}
}

void Menu::Start() {
	defaults();
	switch (openOn) {
	case ClassicPanel::QuickPlay: Quick_Match(); break;
	case ClassicPanel::Settings: Setting(); break;
	case ClassicPanel::Tournament: Btn_PlayTournament(); break;
	case ClassicPanel::Home:
		// MainMenu sets this flag to true. When it is false the scene opens on the tournament: its
		// course if one is drawn, the set-up panel if not.
		if (match::Score::is_menu_play) {
			ShowOnly(m_Menu);
		} else {
			Btn_PlayTournament();
		}
		break;
	}
}

// A team counts when it has both a name and a flag: 32 names with 30 flags would give 30 teams.
int Menu::TeamCount() const { return static_cast<int>(std::min(text_country.size(), tex_Flag.size())); }
const std::string &Menu::NameOf(int team) const { return flow::Entry(text_country, team); }
const std::string &Menu::FlagOf(int team) const { return flow::Entry(tex_Flag, team); }

void Menu::defaults() {
	// First run: the missing team key stands for all three settings, so the first team, the first
	// opponent and sound on are stored together.
	if (!SettingsStore::HasKey(keys::flag_player_no)) {
		SetUserTeam(0);
		SettingsStore::SetInt(keys::flag_oplayer_no, kFirstOpponent);
		SettingsStore::SetInt(keys::sound, 1);
	}
	const bool on = ClassicSound::StoredOn();
	if (sound_togle) {
		// Without notify, because a notification would come back through soundonoff and store the
		// choice again.
		sound_togle->SetIsOnWithoutNotify(on);
	}
	flow::ShowKey(sound, on ? "classic.on" : "classic.off");
	SettingsStore::SetInt(keys::is_match_start, 1);
	no_times = Checked(SettingsStore::GetInt(keys::times), text_time.size());
	no_mode = Checked(SettingsStore::GetInt(keys::mode), text_type.size());
	ShowChoices();
	flag_player_no = GameValues::SelectedTeam;
	const int stored = SettingsStore::GetInt(keys::flag_oplayer_no, kFirstOpponent);
	// A stored opponent that is out of range or equal to the user's team gives way to the team
	// after the user's, wrapping at the end: with 8 teams, team 7 gets opponent 0. The max avoids
	// a division by zero when there are no teams.
	flag_oplayer_no = stored >= 0 && stored < TeamCount() && stored != flag_player_no ? stored : (flag_player_no + 1) % std::max(1, TeamCount());
	// When a classic tournament match is flagged, the current stage's opponent replaces the stored
	// one.
	if (SettingsStore::GetInt(keys::is_tournament) == tournament::kClassicMatchFlag) {
		if (const int next = tournament::ClassicOpponent(tournament::ClassicStage()); next >= 0) {
			flag_oplayer_no = next;
		}
	}
	SetOpponent(flag_oplayer_no);
	ShowTeams();
	ShowTournament();
	SettingsStore::Save();
}

// Indexes both lists unchecked, so no_times and no_mode must be in range: defaults checks them and
// the step methods clamp them.
void Menu::ShowChoices() {
	flow::ShowText(time, text_time[static_cast<size_t>(no_times)]);
	flow::ShowKey(Type, text_type[static_cast<size_t>(no_mode)]);
}

void Menu::ShowTeams() {
	flow::ShowPicture(flag_player, FlagOf(flag_player_no));
	flow::ShowTeamName(text_player, NameOf(flag_player_no));
	flow::ShowPicture(flag_oplayer, FlagOf(flag_oplayer_no));
	flow::ShowTeamName(text_oplayer, NameOf(flag_oplayer_no));
	flow::ShowPicture(Player_T1_image, FlagOf(flag_player_no));
	flow::ShowTeamName(player_T1_text, NameOf(flag_player_no));
}

// The course panel: the tournament's team, this stage's opponent and a mark per stage.
void Menu::ShowTournament() {
	for (Tournament_status *flag : statusFlags) {
		flag->Refresh();
	}
	const int team = tournament::ClassicTeam();
	flow::ShowPicture(Player_T_image, team >= 0 ? FlagOf(team) : "");
	flow::ShowTeamName(player_T_text, team >= 0 ? NameOf(team) : "");
	const int stage = tournament::ClassicStage();
	const int opponent = tournament::ClassicOpponent(stage);
	flow::ShowPicture(oPlayer_T_image, opponent >= 0 ? FlagOf(opponent) : "");
	flow::ShowTeamName(oplayer_T_text, opponent >= 0 ? NameOf(opponent) : "");
	for (size_t i = 0; i < Tounament_status.size(); ++i) {
		if (engine::Image *mark = Tounament_status[i]) {
			const int s = static_cast<int>(i);
			// Stages count from zero: at stage 1 the first mark is green, the second yellow and
			// the rest grey, and the label below reads 2.
			mark->color = s < stage ? engine::Vec4(0.3f, 0.85f, 0.4f, 1.0f) : s == stage ? engine::Vec4(1.0f, 0.8f, 0.15f, 1.0f) : engine::Vec4(0.4f, 0.45f, 0.55f, 1.0f);
		}
	}
	flow::ShowKey(Tounament_Status_image, "classic.stage", { std::to_string(stage + 1) });
}

// ---- panels ----

void Menu::ShowOnly(engine::GameObject *panel) {
	for (engine::GameObject *p : { m_Menu, m_Quickplay, m_Tounament, m_Tounament2, m_Setting }) {
		flow::Switch(p, p == panel);
	}
}

void Menu::Quick_Match() {
	SettingsStore::SetInt(keys::is_Quickmatch, 1);
	ShowOnly(m_Quickplay);
}

void Menu::Q_to_menu() { ShowOnly(m_Menu); }
void Menu::S_to_menu() { ShowOnly(m_Menu); }
void Menu::Setting() { ShowOnly(m_Setting); }
// Switches the home panel alone; unlike ShowOnly, it leaves the other panels as they are.
void Menu::q_in() { flow::Switch(m_Menu, true); }
void Menu::q_out() { flow::Switch(m_Menu, false); }

// ---- settings ----

void Menu::pre_Time() {
	// Stops at the end instead of wrapping: at index 0 the same value is stored again.
	no_times = std::max(0, no_times - 1);
	SettingsStore::SetInt(keys::times, no_times);
	SettingsStore::Save();
	ShowChoices();
}

void Menu::next_Time() {
	no_times = std::min(static_cast<int>(text_time.size()) - 1, no_times + 1);
	SettingsStore::SetInt(keys::times, no_times);
	SettingsStore::Save();
	ShowChoices();
}

void Menu::pre_Type() {
	no_mode = std::max(0, no_mode - 1);
	SettingsStore::SetInt(keys::mode, no_mode);
	SettingsStore::Save();
	ShowChoices();
}

void Menu::next_Type() {
	no_mode = std::min(static_cast<int>(text_type.size()) - 1, no_mode + 1);
	SettingsStore::SetInt(keys::mode, no_mode);
	SettingsStore::Save();
	ShowChoices();
}

// The label, the switch and what is heard always agree.
void Menu::SetSound(bool on) {
	if (ClassicSound *s = Sound()) {
		s->Set(on);
	} else {
		SettingsStore::SetInt(keys::sound, on ? 1 : 0);
		SettingsStore::Save();
	}
	if (sound_togle) {
		sound_togle->SetIsOnWithoutNotify(on);
	}
	flow::ShowKey(sound, on ? "classic.on" : "classic.off");
}

void Menu::pre_Sound() { SetSound(true); }
void Menu::next_Sound() { SetSound(false); }
void Menu::soundonoff(bool on) { SetSound(on); }

// ---- teams ----

int Menu::StepNext(int team, int other, int count) {
	// Returns the team unchanged when no free one lies ahead. With 8 teams and the other side on
	// 2, team 1 steps to 3; with the other side on 7, team 6 stays.
	if (team >= count - 1) {
		return team;
	}
	if (team + 1 != other) {
		return team + 1;
	}
	return other != count - 1 ? team + 2 : team;
}

int Menu::StepBack(int team, int other) {
	// The mirror of StepNext: with the other side on 2, team 3 steps to 1; with it on 0, team 1
	// stays.
	if (team <= 0) {
		return team;
	}
	if (team - 1 != other) {
		return team - 1;
	}
	return other != 0 ? team - 2 : team;
}

// A new team ends a main tournament that is running, as the main menu's team choice does: its
// draw belongs to the team it was drawn for.
void Menu::SetUserTeam(int team) {
	// An out-of-range number is dropped without any change. Team 0 is accepted even with empty
	// lists, so the first run can store it.
	if (team < 0 || team >= std::max(1, TeamCount())) {
		return;
	}
	// Compared before SelectedTeam is overwritten; afterwards the two would be equal and the
	// running tournament would not be ended.
	if (team != GameValues::SelectedTeam && tournament::Running()) {
		tournament::End();
	}
	GameValues::SelectedTeam = team;
	flag_player_no = team;
	GameValues::Save();
}

void Menu::SetOpponent(int team) {
	flag_oplayer_no = team;
	SettingsStore::SetInt(keys::flag_oplayer_no, team);
}

void Menu::next_player() {
	SetUserTeam(StepNext(flag_player_no, flag_oplayer_no, TeamCount()));
	ShowTeams();
}

void Menu::back_player() {
	SetUserTeam(StepBack(flag_player_no, flag_oplayer_no));
	ShowTeams();
}

void Menu::next_opponent() {
	SetOpponent(StepNext(flag_oplayer_no, flag_player_no, TeamCount()));
	SettingsStore::Save();
	ShowTeams();
}

void Menu::back_opponent() {
	SetOpponent(StepBack(flag_oplayer_no, flag_player_no));
	SettingsStore::Save();
	ShowTeams();
}

void Menu::next_Tplayer() {
	// The quick-play opponent is not skipped here, as the tournament draws its own opponents
	// afterwards.
	SetUserTeam(std::min(TeamCount() - 1, flag_player_no + 1));
	ShowTeams();
}

void Menu::back_Tplayer() {
	SetUserTeam(std::max(0, flag_player_no - 1));
	ShowTeams();
}

// ---- matches ----

// The match plays this menu's length and type: the match reads them from the career record.
void Menu::PrepareMatch(int isTournament) {
	SettingsStore::SetInt(keys::is_match_start, 1);
	SettingsStore::SetString(keys::isHalfTime, keys::kFalse);
	SettingsStore::SetInt(keys::is_tournament, isTournament);
	// The panel shows text_time while the match gets kMinutes, so the two lists must keep the same
	// order: index 2 is 15 in both.
	GameValues::GameTime = kMinutes[static_cast<size_t>(Checked(no_times, std::size(kMinutes)))];
	GameValues::GameDifficulity = Checked(no_mode, text_type.size());
	// Zero even for a classic tournament match, which is_tournament above marks instead.
	GameValues::IsTournamentMatch = 0;
	GameValues::Save();
}

void Menu::Btn_PlayQuickMatch() {
	SettingsStore::SetInt(keys::is_Quickmatch, 1);
	PrepareMatch(0);
}

void Menu::Btn_playQMatch() {
	Btn_PlayQuickMatch();
	StartMatch();
}

void Menu::Btn_PlayTournament() {
	SettingsStore::SetInt(keys::is_Quickmatch, 0);
	SettingsStore::SetInt(keys::is_match_start, 1);
	SettingsStore::Save();
	ShowOnly(tournament::ClassicDrawn() ? m_Tounament2 : m_Tounament);
}

void Menu::Btn_Playtounament_1() {
	const tournament::ClassicOpponents drawn = tournament::DrawClassic(flag_player_no);
	// Must come before ShowTournament, which reads the team, stage and opponent back from the
	// tournament.
	tournament::StartClassic(flag_player_no, drawn);
	flag_oplayer_no = drawn[0];
	SettingsStore::Save();
	ShowTeams();
	ShowTournament();
	ShowOnly(m_Tounament2);
}

void Menu::Btn_playTMatch() {
	// The user's team may have been changed on another panel since the draw, so the tournament's
	// team is put back before Play_Tmatch compares it with the opponent.
	if (const int team = tournament::ClassicTeam(); team >= 0) {
		SetUserTeam(team);
	}
	Play_Tmatch();
}

void Menu::Play_Tmatch() {
	const int opponent = tournament::ClassicOpponent(tournament::ClassicStage());
	if (!tournament::ClassicDrawn() || opponent < 0 || opponent == GameValues::SelectedTeam) {
		// Nothing sound to play against: the set-up panel draws a new tournament.
		Btn_NewTounament();
		return;
	}
	SetOpponent(opponent);
	SettingsStore::SetInt(keys::is_Quickmatch, 0);
	PrepareMatch(tournament::kClassicMatchFlag);
	StartMatch();
}

// Leaving the match comes back to this menu: its home panel after continue or the pause window's
// menu, the tournament's course after full time's next.
void Menu::StartMatch() {
	flow::MatchOrigin::StartedFrom(kHomeScene);
	engine::SceneManager::Load("GamePlay");
}

void Menu::T_To_Menu() { ShowOnly(m_Menu); }

void Menu::Btn_NewTounament() {
	// Ended before the redraw, so that ShowTournament reads the state left after it.
	tournament::EndClassic();
	SettingsStore::Save();
	ShowTournament();
	ShowOnly(m_Tounament);
}

// ---- leaving ----

bool Menu::Openlink(const std::string &url) { return GameLinks::Open(url.c_str()); }

void Menu::QuitGame() { engine::Engine::Get().Quit(); }

void Menu::MainMenu() {
	match::Score::is_menu_play = true;
	engine::SceneManager::Load("mainmenu");
}

} // namespace menu::classic
