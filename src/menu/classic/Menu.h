#pragma once
// Menu: the classic menu, every panel of it in one scene: home, quick play (both sides stepped
// through the teams), the tournament's set-up and its course, and the settings (match length,
// game type, sound). It hands a match to the match scene through the shared flags of the store,
// and writes the user's team through the career record, so the record and "flag_player_no" never
// disagree during the match that follows.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
class Toggle;
}

namespace menu::classic {

class Tournament_status;

// The panel a scene of the classic menu opens on.
enum class ClassicPanel { Home, QuickPlay, Tournament, Settings };

class Menu : public engine::Component {
public:
	static inline Menu *	instance = nullptr;
	static constexpr int	kMinutes[] = { 5, 10, 15, 30, 45 };

	ClassicPanel			openOn = ClassicPanel::Home;		// scene
	engine::GameObject *	m_Menu = nullptr;
	engine::GameObject *	m_Quickplay = nullptr;
	engine::GameObject *	m_Tounament = nullptr;
	engine::GameObject *	m_Tounament2 = nullptr;
	engine::GameObject *	m_Setting = nullptr;
	std::vector<std::string> text_time = { "5", "10", "15", "30", "45" };
	std::vector<std::string> text_type = { "classic.easy", "classic.medium", "classic.hard" };	// keys
	int						no_times = 0;
	int						no_mode = 0;
	engine::Label *			time = nullptr;
	engine::Label *			Type = nullptr;
	engine::Label *			sound = nullptr;
	engine::Toggle *		sound_togle = nullptr;
	std::vector<std::string> text_country;						// scene: team names by number
	std::vector<std::string> tex_Flag;							// scene: flag pictures by number
	int						flag_player_no = 0;
	int						flag_oplayer_no = 2;
	engine::Image *			flag_player = nullptr;
	engine::Label *			text_player = nullptr;
	engine::Image *			flag_oplayer = nullptr;
	engine::Label *			text_oplayer = nullptr;
	engine::Label *			player_T_text = nullptr;
	engine::Image *			Player_T_image = nullptr;
	engine::Label *			oplayer_T_text = nullptr;
	engine::Image *			oPlayer_T_image = nullptr;
	engine::Label *			player_T1_text = nullptr;
	engine::Image *			Player_T1_image = nullptr;
	std::vector<engine::Image *> Tounament_status;				// one mark per stage
	engine::Label *			Tounament_Status_image = nullptr;	// "STAGE n OF 4"
	std::vector<Tournament_status *> statusFlags;				// the tournament panel's two flags

	void					defaults();
	void					Quick_Match();
	void					Q_to_menu();
	void					S_to_menu();
	void					Setting();
	void					q_in();
	void					q_out();
	void					pre_Time();
	void					next_Time();
	void					pre_Type();
	void					next_Type();
	void					pre_Sound();
	void					next_Sound();
	void					soundonoff(bool on);
	void					next_player();
	void					back_player();
	void					next_opponent();
	void					back_opponent();
	void					next_Tplayer();
	void					back_Tplayer();
	void					Btn_PlayQuickMatch();
	void					Btn_playQMatch();
	void					Btn_PlayTournament();
	void					Btn_Playtounament_1();
	void					Btn_playTMatch();
	void					Play_Tmatch();
	void					T_To_Menu();
	void					Btn_NewTounament();
	// Opens one of the game's own addresses; any other is refused. False when nothing opened.
	bool					Openlink(const std::string &url);
	void					QuitGame();
	// Back to the game's main menu.
	void					MainMenu();

	// Team stepping on the quick-play panel, never onto the other side's team.
	static int				StepNext(int team, int other, int count);
	static int				StepBack(int team, int other);

protected:
	void					Awake() override;
	void					Start() override;
	void					OnDestroy() override;

private:
	void					ShowOnly(engine::GameObject *panel);
	void					ShowTeams();
	void					ShowTournament();
	void					ShowChoices();
	void					SetSound(bool on);
	// The user's team, through the career record (which writes "flag_player_no").
	void					SetUserTeam(int team);
	void					SetOpponent(int team);
	// The career's match settings from this menu's choices, and the shared flags of a match start.
	void					PrepareMatch(int isTournament);
	// The match scene, left for this menu again.
	void					StartMatch();
	int						TeamCount() const;
	const std::string &		NameOf(int team) const;
	const std::string &		FlagOf(int team) const;
};

} // namespace menu::classic
