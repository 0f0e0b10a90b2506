/*
 * Builds the match's user interface as trees of UiNode and wires the buttons to PauseScript,
 * Tutorial and the camera switch. A builder describes its nodes, names the pointers the build
 * should fill, builds the tree and leaves those pointers with the component that updates the
 * screen. BuildMatchFlow runs the builders, creating PauseScript before the screens whose
 * callbacks refer to it. The Find functions collect existing scene objects by name, tag or type,
 * and EnsureMatchFlow uses them for a scene that lacks the cameras or the screens.
 */
#include "flow/MatchFlowRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiScreen.h"
#include "flow/MatchSoundCues.h"
#include "flow/Next_half.h"
#include "flow/PauseScript.h"
#include "flow/Tutorial.h"
#include "looks/TeamTable.h"
#include "match/cameras/Camera_Script.h"
#include "match/cameras/ChaseCameras.h"
#include "match/cameras/MatchCameraRig.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "sound/Sound_Manager.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace flow {

using namespace match;

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

namespace {

using engine::Place;
using engine::UiNode;
using engine::UiScreen;

constexpr Vec4			kBarColour(0.0f, 0.0f, 0.0f, 0.55f);
constexpr Vec4			kWinColour(0.35f, 0.9f, 0.4f, 1.0f);
constexpr Vec4			kFailColour(0.95f, 0.35f, 0.3f, 1.0f);
constexpr Vec4			kCaptionColour(0.75f, 0.8f, 0.9f, 1.0f);

// One tutorial screen is made per key, in this order, so adding a key here adds a screen.
constexpr const char *	kTutorialKeys[] = { "tutorial.move", "tutorial.pass", "tutorial.shoot" };

// A centred flag image whose pointer is written to out when the tree is built, so out must still
// exist then. The shape is set on the finished object in the Then step; both sizes used here, 120
// by 80 and 54 by 36, have the same 1.5 ratio.
UiNode Flag(std::string name, const Vec2 &at, const Vec2 &size, engine::Image *&out) {
	return UiNode::Image(std::move(name)).At(Place::Center, at).Size(size).Keep(out).Then([](GameObject &o) {
		engine::Image &flag = *o.GetComponent<engine::Image>();
		flag.preserveAspect = true;
		flag.spriteAspect = 1.5f;
	});
}

// A text the match fills in (a name, a score, the clock), showing `initial` until it does.
UiNode Text(std::string name, const Vec2 &at, const Vec2 &size, float font, engine::Label *&out, std::string initial = {}) {
	return UiNode::Text(std::move(name), std::move(initial)).At(Place::Center, at).Size(size).Font(font).Keep(out);
}

// Takes a text key such as "pause.title", where Text above takes the literal string to show.
UiNode Caption(std::string name, std::string key, const Vec2 &at, const Vec2 &size, float font) {
	return UiNode::Label(std::move(name), std::move(key)).At(Place::Center, at).Size(size).Font(font);
}

// The two teams on a panel: flag, name and score on either side; the user's team on the left.
struct TeamBlock {
	// These stay null until the tree is built. The nodes hold references to them and the build
	// writes through those, so a block must outlive the build and be read only after it.
	engine::Image *		playerFlag = nullptr;
	engine::Image *		opponentFlag = nullptr;
	engine::Label *		playerName = nullptr;
	engine::Label *		opponentName = nullptr;
	engine::Label *		playerScore = nullptr;
	engine::Label *		opponentScore = nullptr;
};

// Both sides mirror each other around x = 0: flags and names at -300 and 300, scores at -90 and
// 90. The returned nodes refer to the fields of b, so b must stay in place until they are built.
std::vector<UiNode> TeamBlockParts(std::string titleKey, TeamBlock &b) {
	return {
		Caption("Title", std::move(titleKey), Vec2(0.0f, 245.0f), Vec2(700.0f, 70.0f), 48.0f).Bold(),
		Flag("PlayerFlag", Vec2(-300.0f, 125.0f), Vec2(120.0f, 80.0f), b.playerFlag),
		Flag("OpponentFlag", Vec2(300.0f, 125.0f), Vec2(120.0f, 80.0f), b.opponentFlag),
		Text("PlayerName", Vec2(-300.0f, 45.0f), Vec2(320.0f, 50.0f), 30.0f, b.playerName),
		Text("OpponentName", Vec2(300.0f, 45.0f), Vec2(320.0f, 50.0f), 30.0f, b.opponentName),
		Text("PlayerScore", Vec2(-90.0f, 105.0f), Vec2(130.0f, 110.0f), 80.0f, b.playerScore, "0").Bold(),
		Text("OpponentScore", Vec2(90.0f, 105.0f), Vec2(130.0f, 110.0f), 80.0f, b.opponentScore, "0").Bold(),
		UiNode::Text("Dash", "-").At(Place::Center, Vec2(0.0f, 105.0f)).Size(40.0f, 110.0f).Font(60.0f),
	};
}

// A result panel the scene made: a focus scope with the team block.
flow::Next_half &ResultPanel(GameObject &panel, std::string titleKey, std::vector<UiNode> parts) {
	// The panel object already exists, so the components go onto it and BuildInto fills it, where
	// the other screens use Build to make an object of their own.
	auto &screen = panel.AddComponent<flow::Next_half>();
	panel.AddComponent<engine::FocusScope>();
	TeamBlock b;
	std::vector<UiNode> all = TeamBlockParts(std::move(titleKey), b);
	// The caller's parts join the team block in one list, so a single build fills the caller's
	// pointers as well as those of b.
	all.insert(all.end(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
	UiScreen::BuildInto(panel, all);
	// Copied only now because the pointers in b were null before the build. The component keeps
	// them after b goes out of scope.
	screen.Player_flage = b.playerFlag;
	screen.oplayer_flage = b.opponentFlag;
	screen.player_text = b.playerName;
	screen.oplayer_text = b.opponentName;
	screen.Score_player = b.playerScore;
	screen.Score_oponent = b.opponentScore;
	screen.flage = looks::FlagSprites();
	screen.country = looks::TeamNames();
	return screen;
}

// ---- the head-up display ----

// The scoreboard hangs from the top edge; the camera switch sits in the top-left corner.
void AddHud(GameObject &display, flow::PauseScript &pause, match::CamerControler *switcher) {
	// The nodes are given PauseScript's own fields as outputs, so the build wires the display
	// directly and no copying follows.
	UiNode board = UiNode::Element("Scoreboard").At(Place::Top, Vec2(0.0f, -12.0f)).Size(700.0f, 56.0f).Children({
		UiNode::Image("HudBar", "ui/pill", kBarColour).Fill(),
		Flag("HudLeftFlag", Vec2(-300.0f, 0.0f), Vec2(54.0f, 36.0f), pause.sp_Pflage),
		Text("HudLeftName", Vec2(-190.0f, 0.0f), Vec2(150.0f, 40.0f), 24.0f, pause.text_player),
		Text("HudLeftScore", Vec2(-75.0f, 0.0f), Vec2(50.0f, 50.0f), 34.0f, pause.score_player, "0").Bold(),
		Text("HudClock", Vec2(0.0f), Vec2(100.0f, 40.0f), 26.0f, pause.Text_time, "00.00"),
		Text("HudRightScore", Vec2(75.0f, 0.0f), Vec2(50.0f, 50.0f), 34.0f, pause.score_oplayer, "0").Bold(),
		Text("HudRightName", Vec2(190.0f, 0.0f), Vec2(150.0f, 40.0f), 24.0f, pause.text_oplayer),
		Flag("HudRightFlag", Vec2(300.0f, 0.0f), Vec2(54.0f, 36.0f), pause.sp_oflage),
	});
	UiScreen::Build(display, board);
	// Without a camera switcher the button is left out, since its callback would have nothing to
	// call. The callback keeps the plain pointer, so the switcher has to live as long as the
	// button can be pressed.
	if (switcher) {
		UiScreen::Build(display, UiNode::Button("CameraButton", "hud.camera", [switcher] { switcher->ToggleCamera(); })
									 .At(Place::TopLeft, Vec2(15.0f, -20.0f)).Size(130.0f, 50.0f));
	}
}

// ---- the panels ----

// Escape, the back key or pad B resume, as RESUME does.
GameObject &AddPausePanel(GameObject &canvas, flow::PauseScript &pause) {
	TeamBlock b;
	// Starts hidden; PauseScript receives the panel through pausePanel below, once it is built.
	UiNode panel = UiNode::Panel("PausePanel").Focus([&pause] { pause.Resume(); }).Hidden();
	panel.Children(TeamBlockParts("pause.title", b));
	panel.Add(UiNode::Column("Buttons").Spacing(20.0f).At(Place::Center, Vec2(0.0f, -150.0f)).Children({
		UiNode::Button("ResumeButton", "pause.resume", [&pause] { pause.Resume(); }),
		UiNode::Button("RestartButton", "common.restart", [&pause] { pause.Restart(); }),
		UiNode::Button("MenuButton", "pause.menu", [&pause] { pause.Menu(); }),
	}));
	GameObject &built = UiScreen::Build(canvas, panel);
	// The values are matched by position: flags, names, then scores, with the player before the
	// opponent in each pair. Swapping two of the same type would still compile and show the teams
	// on the wrong sides.
	pause.p = flow::Pause_window{ b.playerFlag, b.opponentFlag, b.playerName, b.opponentName, b.playerScore, b.opponentScore };
	pause.pausePanel = &built;
	return built;
}

flow::Next_half &AddHalfTimePanel(GameObject &panel, flow::PauseScript &pause) {
	// The button calls PauseScript's method Next_half, not the component type of the same name
	// that ResultPanel puts on the panel.
	return ResultPanel(panel, "result.half_time", {
		UiNode::Button("SecondHalfButton", "result.second_half", [&pause] { pause.Next_half(); }).At(Place::Center, Vec2(0.0f, -200.0f)),
	});
}

// Restart and next share a place: a quick match offers restart, other matches the next match.
flow::Next_half &AddFullTimePanel(GameObject &panel, flow::PauseScript &pause) {
	// Locals are needed because the nodes must have somewhere to write before ResultPanel has
	// created the component. They are filled by the time it returns, and are then copied into the
	// component's fields.
	engine::Label *playerGoals = nullptr, *opponentGoals = nullptr, *status = nullptr, *reward = nullptr;
	GameObject *win = nullptr, *fail = nullptr, *restart = nullptr, *next = nullptr;
	flow::Next_half &screen = ResultPanel(panel, "result.full_time", {
		Text("PlayerGoals", Vec2(-300.0f, 0.0f), Vec2(200.0f, 36.0f), 24.0f, playerGoals, "0"),
		Text("OpponentGoals", Vec2(300.0f, 0.0f), Vec2(200.0f, 36.0f), 24.0f, opponentGoals, "0"),
		Caption("GoalsCaption", "result.goals", Vec2(0.0f, 0.0f), Vec2(200.0f, 36.0f), 22.0f).Colour(kCaptionColour),
		Text("ResultText", Vec2(0.0f, -55.0f), Vec2(1000.0f, 60.0f), 40.0f, status).Bold(),
		Text("RewardText", Vec2(0.0f, -112.0f), Vec2(600.0f, 44.0f), 30.0f, reward),
		Caption("WinEffect", "result.well_played", Vec2(0.0f, 192.0f), Vec2(600.0f, 40.0f), 28.0f).Colour(kWinColour).Hidden().KeepObject(win),
		Caption("FailEffect", "result.hard_luck", Vec2(0.0f, 192.0f), Vec2(600.0f, 40.0f), 28.0f).Colour(kFailColour).Hidden().KeepObject(fail),
		UiNode::Button("ReplayButton", "common.restart", [&pause] { pause.Restart(); }).At(Place::Center, Vec2(-180.0f, -210.0f)).Hidden().KeepObject(restart),
		UiNode::Button("NextButton", "common.next", [&pause] { pause.Next(); }).At(Place::Center, Vec2(-180.0f, -210.0f)).KeepObject(next),
		UiNode::Button("ContinueButton", "common.continue", [&pause] { pause.Menu(); }).At(Place::Center, Vec2(180.0f, -210.0f)),
	});
	screen.Text_Goal_player = playerGoals;
	screen.Text_Goal_oplayer = opponentGoals;
	screen.text_status = status;
	screen.RewardText = reward;
	// Both effects start hidden and sit at the same spot, (0, 192), so only one should be shown
	// for a result.
	screen.WinEffect = win;
	screen.FailEffect = fail;
	// The restart button starts hidden and the next button shown, both at (-180, -210). Code that
	// shows one has to hide the other, or they overlap.
	screen.replay_btn = restart;
	screen.next_btn = next;
	return screen;
}

// Each screen freezes the game until OK (or the back key) closes it.
flow::Tutorial &AddTutorial(engine::Scene &scene, GameObject &canvas, MatchFlow &out) {
	// The component lives on an object of its own and not under the canvas, so hiding the screens
	// does not switch it off.
	auto &tutorial = scene.CreateObject("Tutorial").AddComponent<flow::Tutorial>();
	tutorial.MatchTutorial = true;
	// The parent and each screen inside it start hidden, so a screen is visible only when both are
	// switched on.
	UiNode screens = UiNode::Element("TutorialScreens").Fill().Hidden();
	for (int i = 0; i < static_cast<int>(std::size(kTutorialKeys)); ++i) {
		// The Then step adds each screen to the component's list as it is built, so
		// TutorialScreens is still empty until the Build call after the loop.
		screens.Add(UiNode::Panel(fmt::format("TutorialScreen{}", i)).Focus([&tutorial] { tutorial.Close(); }).Hidden().Children({
			Caption("TutorialText", kTutorialKeys[i], Vec2(0.0f, 60.0f), Vec2(900.0f, 200.0f), 34.0f),
			UiNode::Button("CloseButton", "common.ok", [&tutorial] { tutorial.Close(); }).At(Place::Center, Vec2(0.0f, -180.0f)),
		}).Then([&tutorial](GameObject &o) { tutorial.TutorialScreens.push_back(&o); }));
	}
	// Stored through out because the return value is already taken by the component.
	out.tutorialScreens = &UiScreen::Build(canvas, screens);
	return tutorial;
}

// The background has an alpha of 1, so it hides the match completely, unlike the half-transparent
// bar of the display.
GameObject &AddLoadingScreen(GameObject &canvas) {
	return UiScreen::Build(canvas, UiNode::Panel("LoadingScreen", Vec4(0.02f, 0.03f, 0.06f, 1.0f)).Hidden().Children({
		Caption("LoadingText", "loading.title", Vec2(0.0f), Vec2(600.0f, 60.0f), 40.0f) }));
}

sound::Sound_Manager &AddSound(engine::Scene &scene) {
	GameObject &o = scene.CreateObject("SoundManager");
	auto &sound = o.AddComponent<sound::Sound_Manager>();
	sound.CollectAllAudiosources = true;
	// The cues share the object with the sound manager, so the two are switched off or destroyed
	// together.
	o.AddComponent<flow::MatchSoundCues>();
	return sound;
}

// By name, switched off or not (the result panels wait switched off).
GameObject *FindAny(const engine::Scene &scene, std::string_view name) {
	// Goes through the scene's objects in order and returns the first match, so with duplicate
	// names the earlier object wins. Objects marked destroyed can still be in the list and are
	// passed over; no match gives null.
	for (const auto &o : scene.Objects()) {
		if (!o->Destroyed() && o->Name() == name) {
			return o.get();
		}
	}
	return nullptr;
}

} // namespace

// Adds the sound manager, the pause logic and the screens, and returns pointers to what it made.
// It does not look for an earlier set, so a second call on the same scene would add everything
// again; EnsureMatchFlow makes that check.
MatchFlow BuildMatchFlow(engine::Scene &scene, const MatchFlowRefs &refs) {
	MatchFlow out;
	// Checked before anything is created: without a canvas the scene stays untouched and every
	// field of the result is null.
	if (!refs.canvas) {
		return out;
	}
	GameObject &canvas = *refs.canvas;
	out.sound = &AddSound(scene);

	// Made before the display and the panels, whose callbacks capture a reference to it. It
	// therefore has to live as long as their buttons.
	auto &pause = scene.CreateObject("MatchFlow").AddComponent<flow::PauseScript>();
	pause.flage = looks::FlagSprites();
	pause.name_flages = looks::TeamNames();
	out.pause = &pause;
	// Without a separate display parent the scoreboard goes straight onto the canvas.
	GameObject &display = refs.gameUI ? *refs.gameUI : canvas;
	// The camera switch sits with the display: under the result panels, and hidden with it
	// during replays.
	GameObject *camera = scene.FindWithTag(match::tags::MainCamera);
	AddHud(display, pause, camera ? camera->GetComponent<match::CamerControler>() : nullptr);

	// The result panels are optional. A missing one leaves its field in the result null, and the
	// other screens are built all the same.
	if (refs.nexthalf) {
		out.halfTime = &AddHalfTimePanel(*refs.nexthalf, pause);
	}
	if (refs.gameover) {
		out.fullTime = &AddFullTimePanel(*refs.gameover, pause);
	}
	out.pausePanel = &AddPausePanel(canvas, pause);
	out.tutorial = &AddTutorial(scene, canvas, out);
	out.loadingScreen = &AddLoadingScreen(canvas);
	// PauseScript gets the loading screen only here, as the last screen built.
	pause.LoadingScreen = out.loadingScreen;
	return out;
}

// A name that is not found leaves its reference null, which BuildMatchFlow copes with: no canvas
// means nothing is built, no display parent falls back to the canvas, and a missing result panel
// is skipped.
MatchFlowRefs FindMatchFlowRefs(engine::Scene &scene) {
	MatchFlowRefs refs;
	refs.canvas = FindAny(scene, "MatchCanvas");
	refs.gameUI = FindAny(scene, "GameUI");
	refs.nexthalf = FindAny(scene, "NextHalfPanel");
	refs.gameover = FindAny(scene, "GameOverPanel");
	return refs;
}

// Collects what the match cameras need: the main camera, the ball, up to two keeper-save cameras
// with their paths, and the figures on the pitch.
match::MatchCameraRefs FindMatchCameraRefs(engine::Scene &scene) {
	match::MatchCameraRefs refs;
	refs.mainCamera = scene.FindWithTag(match::tags::MainCamera);
	refs.ball = scene.FindFirst<match::Sphere>();
	for (const char *name : { "GoalKeeperCamera_User", "GoalKeeperCamera_Oponent" }) {
		GameObject *object = FindAny(scene, name);
		// A scene may lack either save camera; the list then holds just those that were found.
		if (!object) {
			continue;
		}
		match::SaveCameraRefs save;
		save.object = object;
		const std::string base = name;
		// Children are looked up as "GoalKeeperCamera_User_Move0", "_Move1" and so on until a
		// number is missing. The numbering must start at 0 without gaps: with 0, 1 and 3 present,
		// only the first two join the path.
		for (int i = 0; engine::Transform *p = object->GetTransform().Find(fmt::format("{}_Move{}", base, i)); ++i) {
			save.movePath.push_back(p);
		}
		// Counted separately from the move path, so the two may differ in length.
		for (int i = 0; engine::Transform *p = object->GetTransform().Find(fmt::format("{}_Look{}", base, i)); ++i) {
			save.lookPath.push_back(p);
		}
		save.lookTarget = object->GetTransform().Find(base + "_LookTarget");
		refs.saveCameras.push_back(std::move(save));
	}
	// Figures are grouped by tag in this order: the players of both teams, then the two keepers.
	for (const char *tag : { match::tags::PlayerTeam1, match::tags::OponentTeam, match::tags::GoalKeeper, match::tags::GoalKeeper_Oponent }) {
		for (GameObject *figure : scene.FindAllWithTag(tag)) {
			refs.figures.push_back(figure);
		}
	}
	// The referee is found by name and comes last; a scene without one just has a shorter list.
	if (GameObject *referee = FindAny(scene, "Referee")) {
		refs.figures.push_back(referee);
	}
	return refs;
}

// The two parts are checked separately, each by one component that marks it as present, so a scene
// with cameras but no screens gets only the screens. That makes repeated calls harmless as long as
// those components stay in the scene.
void EnsureMatchFlow(engine::Scene &scene) {
	if (!scene.FindFirst<match::Camera_Script>()) {
		// The cameras come first because AddHud looks for a CamerControler on the main camera and
		// leaves out the camera button if there is none.
		match::BuildMatchCameras(scene, FindMatchCameraRefs(scene));
	}
	if (!scene.FindFirst<flow::PauseScript>()) {
		// The returned pointers are dropped; the objects themselves belong to the scene.
		BuildMatchFlow(scene, FindMatchFlowRefs(scene));
	}
}

} // namespace flow
