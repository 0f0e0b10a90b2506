/*
 * Builds the classic menu's screens as trees of UI nodes and wires them to the component that runs
 * them. Buttons call Menu or NewMainMenu through lambdas that hold a reference, so that component
 * must outlive the nodes. In the other direction, Keep and KeepObject are handed the component's
 * own pointer fields, through which Menu later writes names, flags and settings. The texts set
 * here for those fields are placeholders: Menu::Start runs defaults to fill them before it chooses
 * a panel.
 */
#include "menu/classic/ClassicPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/GameLinks.h"
#include "menu/MenuParts.h"
#include "menu/classic/Menu.h"
#include "menu/classic/NewMainMenu.h"
#include "menu/classic/Tournament_status.h"
#include "tournament/ClassicTournament.h"

namespace menu::classic {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

UiNode Wide(std::string name, std::string key, std::function<void()> action) {
	return UiNode::Button(std::move(name), std::move(key), std::move(action)).Size(look::kWideButton);
}

UiNode Small(std::string name, std::string key, std::function<void()> action) {
	return UiNode::Button(std::move(name), std::move(key), std::move(action)).Size(look::kSmallButton).Font(24.0f);
}

// A side of a match: its caption, flag and name, with the arrows that step it when given.
UiNode Side(const std::string &name, std::string captionKey, engine::Image *&flag, engine::Label *&label,
			std::function<void()> back = {}, std::function<void()> next = {}) {
	// The flag and label arguments are references to the caller's pointer fields; the fields
	// passed in decide which part of Menu::ShowTeams fills this side.
	UiNode side = UiNode::Column(name + "Side").Spacing(10.0f).Children({
		UiNode::Label(name + "Caption", std::move(captionKey)).Size(320.0f, 40.0f).Colour(look::kCaption),
		UiNode::Image(name + "Flag").Size(150.0f, 100.0f).Keep(flag),
		UiNode::Text(name + "Name", "").Size(320.0f, 48.0f).Font(30.0f).Bold().Keep(label),
	});
	// Both callbacks are needed: with one missing the side gets no arrows at all. The test comes
	// before the moves below, which give the callbacks away.
	if (back && next) {
		side.Add(UiNode::Row(name + "Arrows").Spacing(40.0f).Children({
			UiNode::Button(name + "PrevButton", "menu.previous", std::move(back)).Size(look::kArrow),
			UiNode::Button(name + "NextButton", "menu.next", std::move(next)).Size(look::kArrow),
		}));
	}
	return side;
}

// Quick match, tournament and settings switch panels inside this scene, while the buttons of the
// same names on FrontPage load another scene. The panel's own action and the main menu button both
// leave through Menu::MainMenu.
UiNode HomePanel(Menu &m) {
	return MenuPanel("ClassicMenuScreen", [&m] { m.MainMenu(); }).KeepObject(m.m_Menu).Children({
		Heading("classic.title"),
		UiNode::Column("Buttons").Spacing(16.0f).At(Place::Center, Vec2(0.0f, -10.0f)).Children({
			Wide("QuickMatchButton", "menu.quick_match", [&m] { m.Quick_Match(); }).First(),
			Wide("TournamentButton", "menu.tournament", [&m] { m.Btn_PlayTournament(); }),
			Wide("SettingsButton", "menu.settings", [&m] { m.Setting(); }),
			Wide("MainMenuButton", "classic.main_menu", [&m] { m.MainMenu(); }),
			Wide("QuitButton", "menu.exit", [&m] { m.QuitGame(); }),
		}),
		UiNode::Row("Links").Spacing(16.0f).At(Place::Bottom, Vec2(0.0f, 26.0f)).Children({
			Small("RateUsButton", "menu.rate_us", [&m] { m.Openlink(GameLinks::RateUs); }),
			Small("MoreGamesButton", "menu.more_games", [&m] { m.Openlink(GameLinks::MoreGames); }),
		}),
	});
}

// Both pairs of arrows end in StepNext or StepBack, which jump over the team on the other side, so
// stepping cannot make a team face itself. Play goes to Btn_playQMatch, which stores the match
// flags before it loads the match.
UiNode QuickPlayPanel(Menu &m) {
	return MenuPanel("ClassicQuickPlayScreen", [&m] { m.Q_to_menu(); }).KeepObject(m.m_Quickplay).Children({
		Heading("menu.quick_match"),
		UiNode::Row("Sides").Spacing(160.0f).At(Place::Center, Vec2(0.0f, 30.0f)).Children({
			Side("Player", "classic.your_team", m.flag_player, m.text_player, [&m] { m.back_player(); }, [&m] { m.next_player(); }),
			Side("Opponent", "classic.opponent", m.flag_oplayer, m.text_oplayer, [&m] { m.back_opponent(); }, [&m] { m.next_opponent(); }),
		}),
		UiNode::Label("Versus", "menu.versus").At(Place::Center, Vec2(0.0f, 60.0f)).Size(120.0f, 60.0f).Font(44.0f).Bold(),
		BackButton([&m] { m.Q_to_menu(); }),
		UiNode::Button("PlayButton", "menu.play", [&m] { m.Btn_playQMatch(); }).Size(look::kSmallButton)
			.At(Place::BottomRight, Vec2(-30.0f, 30.0f)).First(),
	});
}

// Shows the same team number as the player's side of quick play through a second flag and label,
// and ShowTeams redraws both. Its step methods skip no team, because the opponents are drawn after
// the start button is pressed.
UiNode TournamentSetupPanel(Menu &m) {
	return MenuPanel("ClassicTournamentSetupScreen", [&m] { m.T_To_Menu(); }).KeepObject(m.m_Tounament).Children({
		Heading("menu.tournament"),
		Side("Team", "classic.your_team", m.Player_T1_image, m.player_T1_text, [&m] { m.back_Tplayer(); }, [&m] { m.next_Tplayer(); })
			.At(Place::Center, Vec2(0.0f, 30.0f)),
		BackButton([&m] { m.T_To_Menu(); }),
		UiNode::Button("StartButton", "menu.start", [&m] { m.Btn_Playtounament_1(); }).Size(look::kSmallButton)
			.At(Place::BottomRight, Vec2(-30.0f, 30.0f)).First(),
	});
}

// The two flags of the course panel read the stage themselves when the scene starts.
UiNode StatusFlag(Menu &m, const std::vector<std::string> &flags, bool playerTeam) {
	// The flag list is captured by copy, so the callback does not depend on the caller's vector
	// still existing when it runs.
	return UiNode::Image(playerTeam ? "PlayerStatusFlag" : "OpponentStatusFlag").Size(150.0f, 100.0f)
		.Then([&m, flags, playerTeam](engine::GameObject &o) {
			auto &status = o.AddComponent<Tournament_status>();
			status.is_player_team = playerTeam;
			status.flag = o.GetComponent<engine::Image>();
			status.flags = flags;
			// ShowTournament calls Refresh through these pointers, since a draw or a reset changes
			// the tournament while the scene stays up.
			m.statusFlags.push_back(&status);
		});
}

// The side names are labels written by Menu::ShowTournament, while the flags belong to
// Tournament_status components, so a change to how a side is shown has to cover both paths.
UiNode TournamentPanel(Menu &m, const std::vector<std::string> &flags) {
	UiNode marks = UiNode::Row("Stages").Spacing(24.0f).At(Place::Center, Vec2(0.0f, -150.0f));
	for (int i = 0; i < tournament::kClassicStages; ++i) {
		// ShowTournament takes a mark's position in the vector as its stage number, so the marks
		// must be pushed in stage order: the third circle stands for stage 2, counted from zero.
		marks.Add(UiNode::Image("Stage" + std::to_string(i), "ui/circle").Size(44.0f, 44.0f).Then([&m](engine::GameObject &o) {
			m.Tounament_status.push_back(o.GetComponent<engine::Image>());
		}));
	}
	return MenuPanel("ClassicTournamentScreen", [&m] { m.T_To_Menu(); }).KeepObject(m.m_Tounament2).Children({
		Heading("menu.tournament"),
		UiNode::Row("Sides").Spacing(200.0f).At(Place::Center, Vec2(0.0f, 70.0f)).Children({
			UiNode::Column("PlayerSide").Spacing(10.0f).Children({
				StatusFlag(m, flags, true),
				UiNode::Text("PlayerName", "").Size(320.0f, 48.0f).Font(30.0f).Bold().Keep(m.player_T_text),
			}),
			UiNode::Column("OpponentSide").Spacing(10.0f).Children({
				StatusFlag(m, flags, false),
				UiNode::Text("OpponentName", "").Size(320.0f, 48.0f).Font(30.0f).Bold().Keep(m.oplayer_T_text),
			}),
		}),
		UiNode::Label("Versus", "menu.versus").At(Place::Center, Vec2(0.0f, 90.0f)).Size(120.0f, 60.0f).Font(44.0f).Bold(),
		UiNode::Label("StageText", "classic.stage", { "1" }).At(Place::Center, Vec2(0.0f, -90.0f)).Size(500.0f, 50.0f).Font(32.0f)
			.Keep(m.Tounament_Status_image),
		std::move(marks),
		BackButton([&m] { m.T_To_Menu(); }),
		UiNode::Button("NewButton", "classic.new_tournament", [&m] { m.Btn_NewTounament(); }).Size(look::kSmallButton).Font(24.0f)
			.At(Place::Bottom, Vec2(0.0f, 30.0f)),
		UiNode::Button("PlayButton", "menu.play", [&m] { m.Btn_playTMatch(); }).Size(look::kSmallButton)
			.At(Place::BottomRight, Vec2(-30.0f, 30.0f)).First(),
	});
}

// The sound line and the switch are two controls for one setting: both reach Menu::SetSound, which
// brings the other into line. The toggle's initial true is replaced by the stored choice in
// Menu::defaults.
UiNode SettingsPanel(Menu &m) {
	return MenuPanel("ClassicSettingsScreen", [&m] { m.S_to_menu(); }).KeepObject(m.m_Setting).Children({
		Heading("menu.settings"),
		UiNode::Column("Lines").Spacing(16.0f).ChildAlignment(engine::TextAnchor::UpperLeft).At(Place::Center, Vec2(0.0f, 30.0f)).Children({
			Stepper("Time", "menu.match_time", m.time, [&m] { m.pre_Time(); }, [&m] { m.next_Time(); }),
			Stepper("Type", "classic.game_type", m.Type, [&m] { m.pre_Type(); }, [&m] { m.next_Type(); }),
			Stepper("Sound", "menu.sound", m.sound, [&m] { m.pre_Sound(); }, [&m] { m.next_Sound(); }),
			UiNode::Row("SoundSwitchRow").Spacing(20.0f).Children({
				UiNode::Label("SoundSwitchCaption", "menu.sound").Size(230.0f, 44.0f).Align(engine::TextAnchor::MiddleLeft).Colour(look::kCaption),
				UiNode::Toggle("SoundToggle", true, [&m](bool on) { m.soundonoff(on); }).Size(56.0f, 56.0f).Keep(m.sound_togle),
			}),
		}),
		BackButton([&m] { m.S_to_menu(); }).First(),
	});
}

} // namespace

// The page the scene opens on: shown from the start; the back key goes back to the main menu.
UiNode FrontPage(NewMainMenu &front) {
	UiNode page = MenuPanel("ClassicFrontScreen", [&front] { front.MainMenu(); });
	// NewMainMenu keeps no pointer to this page, so it must start visible; Menu's panels are
	// switched by ShowOnly instead.
	page.hidden = false;
	return page.Children({
		Heading("classic.title"),
		UiNode::Column("Buttons").Spacing(16.0f).At(Place::Center, Vec2(0.0f, -10.0f)).Children({
			Wide("QuickMatchButton", "menu.quick_match", [&front] { front.QuickMatch(); }).First(),
			Wide("TournamentButton", "menu.tournament", [&front] { front.Tornament(); }),
			Wide("SettingsButton", "menu.settings", [&front] { front.Settings(); }),
			Wide("MainMenuButton", "classic.main_menu", [&front] { front.MainMenu(); }),
		}),
		UiNode::Row("Links").Spacing(16.0f).At(Place::Bottom, Vec2(0.0f, 26.0f)).Children({
			Small("RateUsButton", "menu.rate_us", [&front] { front.RateUs(); }),
			Small("MoreGamesButton", "menu.more_games", [&front] { front.More(); }),
		}),
	});
}

// Starts hidden and hands its object out through `kept`, which the owner needs to switch the
// window on later.
UiNode LoadingWindow(engine::GameObject *&kept) {
	return UiNode::Panel("ClassicLoading", look::kBackground).Hidden().Focus().KeepObject(kept).Children({
		UiNode::Label("LoadingText", "loading.title").Size(600.0f, 60.0f).Font(40.0f),
	});
}

// All five are built together, whichever panel openOn names, because ShowOnly moves between them
// without loading a scene.
std::vector<UiNode> MenuPanels(Menu &m, const std::vector<std::string> &flags) {
	return { HomePanel(m), QuickPlayPanel(m), TournamentSetupPanel(m), TournamentPanel(m, flags), SettingsPanel(m) };
}

} // namespace menu::classic
