#pragma once
// PauseScript: the match's head-up display and the owner of every button that stops or leaves a
// match: pause, resume, restart, menu, second half and continue after the match.
//
// Every frame it shows the match clock and the score; at creation the two teams' names and flags.
// In the second half the teams have changed ends, so the display swaps sides: the opponent on the
// left. Leaving loads a scene by name and tells the next scene through the store what start it is
// ("is_match_start", "isHalfTime"); the store writes made after the load request still reach it,
// since the scene changes at the end of the frame. Time scale 0 is the pause; every leaving
// operation sets it back to 1 first. The menu a match is left for is the one it was started from
// (MatchOrigin): the main menu, or a front end of its own such as the classic menu. The game
// losing the focus pauses it as the pause button does (engine::AppLife, unless the player
// switched that off).
//
// Restart, decided for every kind of match (a quick match, a challenge, a tournament match):
// the same match starts again from minute 0 against the same opponent, as a new match.

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
}

namespace match {
class InGameState_Script;
}

namespace flow {

// The pause window's elements.
struct Pause_window {
	engine::Image *			player_flage = nullptr;
	engine::Image *			oppoent_flage = nullptr;
	engine::Label *			player_txt = nullptr;
	engine::Label *			oppent_txt = nullptr;
	engine::Label *			PlayerScore = nullptr;
	engine::Label *			OPlayerScore = nullptr;
};

class PauseScript : public engine::Component {
public:
	std::vector<std::string> flage;					// scene: flag picture of every team
	std::vector<std::string> name_flages;			// scene: name of every team
	engine::Image *			sp_Pflage = nullptr;	// left flag
	engine::Image *			sp_oflage = nullptr;	// right flag
	engine::Label *			text_player = nullptr;	// left name
	engine::Label *			text_oplayer = nullptr;	// right name
	engine::Label *			score_player = nullptr;	// left score
	engine::Label *			score_oplayer = nullptr;	// right score
	engine::Label *			Text_time = nullptr;	// match clock
	engine::GameObject *	LoadingScreen = nullptr;
	engine::GameObject *	pausePanel = nullptr;	// scene: the pause window, shown while paused
	Pause_window			p;

	// Bound to the buttons of the match screen, the pause window and the result panels.
	void					Pause();
	void					Resume();
	bool					Paused() const;
	void					Restart();
	void					Menu();
	void					Next_half();
	void					Next();

	// "{00:00.00}": at least two integer digits and exactly two decimals (7.5 -> "07.50").
	static std::string		FormatClock(float minutes);

protected:
	void					Awake() override;
	void					Update() override;
	void					LateUpdate() override;
	// While the display is on, the player looking away (focus lost, minimised) pauses the match.
	void					OnEnable() override;
	void					OnDisable() override;

private:
	void					AskedToPause();				// the pause button or the back key
	void					ShowTeams();
	void					ShowScore();
	void					Leave(std::string_view scene, int matchStart);
	std::string				NameOf(int team) const;
	std::string				FlagOf(int team) const;

	float					shownMinutes = -1.0f;		// what the clock text says now
	const match::InGameState_Script *liveMatch = nullptr;	// found on the first score shown
	int						lookAwaySub = 0;
	bool					firstHalfShown = true;		// the display's half, as ShowTeams read it
};

// The clock runs again unless a tutorial screen or the pause window still holds the game.
void						ResumeUnlessHeld();

} // namespace flow
