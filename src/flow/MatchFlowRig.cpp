#include "flow/MatchFlowRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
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

#include <functional>
#include <string>
#include <string_view>

namespace flow {

using namespace match;

using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec4;

namespace {

constexpr Vec4			kPanelColour(0.03f, 0.06f, 0.12f, 0.82f);
constexpr Vec4			kBarColour(0.0f, 0.0f, 0.0f, 0.55f);
constexpr Vec4			kWinColour(0.35f, 0.9f, 0.4f, 1.0f);
constexpr Vec4			kFailColour(0.95f, 0.35f, 0.3f, 1.0f);
constexpr Vec4			kCaptionColour(0.75f, 0.8f, 0.9f, 1.0f);
constexpr Vec2			kButtonSize(300.0f, 70.0f);

constexpr const char *	kTutorialTexts[] = {
	"MOVE\nDrag the joystick to run with your selected player.",
	"PASS\nTap PASS to pass to a team-mate. Without the ball, PASS tackles.",
	"SHOOT\nHold SHOOT to build power and release it to shoot at goal.",
};

// Every control of the match screens clicks before it acts, as the menus' controls do.
void Bind(engine::Button &button, std::function<void()> action) {
	button.onClick.Subscribe([action = std::move(action)] {
		if (sound::Sound_Manager *sound = sound::Sound_Manager::instance) {
			sound->PlayClickSound();
		}
		action();
	});
}

engine::Label &Text(GameObject &parent, std::string name, const Vec2 &at, const Vec2 &size, std::string text, float font,
					const Vec4 &colour = engine::colors::White) {
	engine::Label &label = UiFactory::CreateLabel(parent, std::move(name), at, size, std::move(text), font);
	label.color = colour;
	return label;
}

engine::Image &Flag(GameObject &parent, std::string name, const Vec2 &at, const Vec2 &size) {
	engine::Image &flag = UiFactory::CreateImage(parent, std::move(name), at, size);
	flag.raycastTarget = false;
	flag.preserveAspect = true;
	flag.spriteAspect = 1.5f;
	return flag;
}

// The two teams on a panel: flag, name and score on either side; the user's team on the left.
struct TeamBlock {
	engine::Image *		playerFlag;
	engine::Image *		opponentFlag;
	engine::Label *		playerName;
	engine::Label *		opponentName;
	engine::Label *		playerScore;
	engine::Label *		opponentScore;
};

TeamBlock AddTeamBlock(GameObject &panel, const std::string &title) {
	Text(panel, "Title", Vec2(0.0f, 260.0f), Vec2(700.0f, 70.0f), title, 48.0f).bold = true;
	TeamBlock b;
	b.playerFlag = &Flag(panel, "PlayerFlag", Vec2(-300.0f, 130.0f), Vec2(120.0f, 80.0f));
	b.opponentFlag = &Flag(panel, "OpponentFlag", Vec2(300.0f, 130.0f), Vec2(120.0f, 80.0f));
	b.playerName = &Text(panel, "PlayerName", Vec2(-300.0f, 50.0f), Vec2(320.0f, 50.0f), "", 30.0f);
	b.opponentName = &Text(panel, "OpponentName", Vec2(300.0f, 50.0f), Vec2(320.0f, 50.0f), "", 30.0f);
	b.playerScore = &Text(panel, "PlayerScore", Vec2(-90.0f, 110.0f), Vec2(130.0f, 110.0f), "0", 80.0f);
	b.opponentScore = &Text(panel, "OpponentScore", Vec2(90.0f, 110.0f), Vec2(130.0f, 110.0f), "0", 80.0f);
	b.playerScore->bold = b.opponentScore->bold = true;
	Text(panel, "Dash", Vec2(0.0f, 110.0f), Vec2(40.0f, 110.0f), "-", 60.0f);
	return b;
}

engine::Button &AddButton(GameObject &parent, std::string name, const Vec2 &at, std::string text,
						  std::function<void()> action) {
	engine::Button &button = UiFactory::CreateButton(parent, std::move(name), at, kButtonSize, std::move(text), "ui/rounded");
	Bind(button, std::move(action));
	return button;
}

// ---- the head-up display ----

void AddHud(GameObject &gameUI, flow::PauseScript &pause) {
	UiFactory::CreateImage(gameUI, "HudBar", Vec2(0.0f), Vec2(700.0f, 56.0f), "ui/pill", kBarColour).raycastTarget = false;
	pause.sp_Pflage = &Flag(gameUI, "HudLeftFlag", Vec2(-300.0f, 0.0f), Vec2(54.0f, 36.0f));
	pause.text_player = &Text(gameUI, "HudLeftName", Vec2(-190.0f, 0.0f), Vec2(150.0f, 40.0f), "", 24.0f);
	pause.score_player = &Text(gameUI, "HudLeftScore", Vec2(-75.0f, 0.0f), Vec2(50.0f, 50.0f), "0", 34.0f);
	pause.Text_time = &Text(gameUI, "HudClock", Vec2(0.0f), Vec2(100.0f, 40.0f), "00.00", 26.0f);
	pause.score_oplayer = &Text(gameUI, "HudRightScore", Vec2(75.0f, 0.0f), Vec2(50.0f, 50.0f), "0", 34.0f);
	pause.text_oplayer = &Text(gameUI, "HudRightName", Vec2(190.0f, 0.0f), Vec2(150.0f, 40.0f), "", 24.0f);
	pause.sp_oflage = &Flag(gameUI, "HudRightFlag", Vec2(300.0f, 0.0f), Vec2(54.0f, 36.0f));
	pause.score_player->bold = pause.score_oplayer->bold = true;
}

// ---- the panels ----

GameObject &AddPausePanel(GameObject &canvas, flow::PauseScript &pause) {
	GameObject &panel = UiFactory::CreatePanel(canvas, "PausePanel", kPanelColour);
	const TeamBlock b = AddTeamBlock(panel, "PAUSED");
	pause.p = flow::Pause_window{ b.playerFlag, b.opponentFlag, b.playerName, b.opponentName, b.playerScore, b.opponentScore };
	AddButton(panel, "ResumeButton", Vec2(0.0f, -60.0f), "RESUME", [&pause] { pause.Resume(); });
	AddButton(panel, "RestartButton", Vec2(0.0f, -150.0f), "RESTART", [&pause] { pause.Restart(); });
	AddButton(panel, "MenuButton", Vec2(0.0f, -240.0f), "MENU", [&pause] { pause.Menu(); });
	pause.pausePanel = &panel;
	panel.SetActive(false);
	return panel;
}

flow::Next_half &AddResultPanel(GameObject &panel, const std::string &title) {
	auto &screen = panel.AddComponent<flow::Next_half>();
	const TeamBlock b = AddTeamBlock(panel, title);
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

flow::Next_half &AddHalfTimePanel(GameObject &panel, flow::PauseScript &pause) {
	flow::Next_half &screen = AddResultPanel(panel, "HALF TIME");
	AddButton(panel, "SecondHalfButton", Vec2(0.0f, -200.0f), "SECOND HALF", [&pause] { pause.Next_half(); });
	return screen;
}

flow::Next_half &AddFullTimePanel(GameObject &panel, flow::PauseScript &pause) {
	flow::Next_half &screen = AddResultPanel(panel, "FULL TIME");
	screen.Text_Goal_player = &Text(panel, "PlayerGoals", Vec2(-300.0f, 5.0f), Vec2(200.0f, 36.0f), "0", 24.0f);
	screen.Text_Goal_oplayer = &Text(panel, "OpponentGoals", Vec2(300.0f, 5.0f), Vec2(200.0f, 36.0f), "0", 24.0f);
	Text(panel, "GoalsCaption", Vec2(0.0f, 5.0f), Vec2(200.0f, 36.0f), "GOALS", 22.0f, kCaptionColour);
	screen.text_status = &Text(panel, "ResultText", Vec2(0.0f, -50.0f), Vec2(1000.0f, 60.0f), "", 40.0f);
	screen.text_status->bold = true;
	screen.RewardText = &Text(panel, "RewardText", Vec2(0.0f, -110.0f), Vec2(600.0f, 44.0f), "", 30.0f);
	screen.WinEffect = &Text(panel, "WinEffect", Vec2(0.0f, 200.0f), Vec2(600.0f, 40.0f), "* * *  WELL PLAYED  * * *", 28.0f, kWinColour).Object();
	screen.FailEffect = &Text(panel, "FailEffect", Vec2(0.0f, 200.0f), Vec2(600.0f, 40.0f), "HARD LUCK", 28.0f, kFailColour).Object();
	screen.WinEffect->SetActive(false);
	screen.FailEffect->SetActive(false);
	// Restart and next share a place: a quick match offers restart, other matches the next match.
	screen.replay_btn = &AddButton(panel, "ReplayButton", Vec2(-180.0f, -220.0f), "RESTART", [&pause] { pause.Restart(); }).Object();
	screen.next_btn = &AddButton(panel, "NextButton", Vec2(-180.0f, -220.0f), "NEXT", [&pause] { pause.Next(); }).Object();
	screen.replay_btn->SetActive(false);
	AddButton(panel, "ContinueButton", Vec2(180.0f, -220.0f), "CONTINUE", [&pause] { pause.Menu(); });
	return screen;
}

flow::Tutorial &AddTutorial(engine::Scene &scene, GameObject &canvas, MatchFlow &out) {
	GameObject &screens = UiFactory::CreateElement(canvas, "TutorialScreens", Vec2(0.0f), Vec2(1280.0f, 720.0f));
	auto &tutorial = scene.CreateObject("Tutorial").AddComponent<flow::Tutorial>();
	tutorial.MatchTutorial = true;
	for (int i = 0; i < static_cast<int>(std::size(kTutorialTexts)); ++i) {
		GameObject &screen = UiFactory::CreatePanel(screens, "TutorialScreen" + std::to_string(i), kPanelColour);
		Text(screen, "TutorialText", Vec2(0.0f, 60.0f), Vec2(900.0f, 200.0f), kTutorialTexts[i], 34.0f);
		AddButton(screen, "CloseButton", Vec2(0.0f, -180.0f), "OK", [&tutorial] { tutorial.Close(); });
		screen.SetActive(false);
		tutorial.TutorialScreens.push_back(&screen);
	}
	screens.SetActive(false);
	out.tutorialScreens = &screens;
	return tutorial;
}

GameObject &AddLoadingScreen(GameObject &canvas) {
	GameObject &screen = UiFactory::CreatePanel(canvas, "LoadingScreen", Vec4(0.02f, 0.03f, 0.06f, 1.0f));
	Text(screen, "LoadingText", Vec2(0.0f), Vec2(600.0f, 60.0f), "LOADING...", 40.0f);
	screen.SetActive(false);
	return screen;
}

sound::Sound_Manager &AddSound(engine::Scene &scene) {
	GameObject &o = scene.CreateObject("SoundManager");
	auto &sound = o.AddComponent<sound::Sound_Manager>();
	sound.CollectAllAudiosources = true;
	o.AddComponent<flow::MatchSoundCues>();
	return sound;
}

// The switch sits with the display: under the result panels, and hidden with it during replays.
void AddCameraButton(GameObject &display, engine::Scene &scene) {
	GameObject *camera = scene.FindWithTag(match::tags::MainCamera);
	match::CamerControler *switcher = camera ? camera->GetComponent<match::CamerControler>() : nullptr;
	if (!switcher) {
		return;
	}
	const engine::RectTransform *rect = display.GetComponent<engine::RectTransform>();
	const Vec2 topLeft = Vec2(-560.0f, 315.0f) - (rect ? rect->anchoredPosition : Vec2(0.0f));
	engine::Button &button = UiFactory::CreateButton(display, "CameraButton", topLeft, Vec2(130.0f, 50.0f),
													 "CAMERA", "ui/rounded");
	Bind(button, [switcher] { switcher->ToggleCamera(); });
}

// By name, switched off or not (the result panels wait switched off).
GameObject *FindAny(const engine::Scene &scene, std::string_view name) {
	for (const auto &o : scene.Objects()) {
		if (!o->Destroyed() && o->Name() == name) {
			return o.get();
		}
	}
	return nullptr;
}

} // namespace

MatchFlow BuildMatchFlow(engine::Scene &scene, const MatchFlowRefs &refs) {
	MatchFlow out;
	if (!refs.canvas) {
		return out;
	}
	GameObject &canvas = *refs.canvas;
	out.sound = &AddSound(scene);

	auto &pause = scene.CreateObject("MatchFlow").AddComponent<flow::PauseScript>();
	pause.flage = looks::FlagSprites();
	pause.name_flages = looks::TeamNames();
	out.pause = &pause;
	GameObject &display = refs.gameUI ? *refs.gameUI : canvas;
	AddHud(display, pause);
	AddCameraButton(display, scene);

	if (refs.nexthalf) {
		out.halfTime = &AddHalfTimePanel(*refs.nexthalf, pause);
	}
	if (refs.gameover) {
		out.fullTime = &AddFullTimePanel(*refs.gameover, pause);
	}
	out.pausePanel = &AddPausePanel(canvas, pause);
	out.tutorial = &AddTutorial(scene, canvas, out);
	out.loadingScreen = &AddLoadingScreen(canvas);
	pause.LoadingScreen = out.loadingScreen;
	return out;
}

MatchFlowRefs FindMatchFlowRefs(engine::Scene &scene) {
	MatchFlowRefs refs;
	refs.canvas = FindAny(scene, "MatchCanvas");
	refs.gameUI = FindAny(scene, "GameUI");
	refs.nexthalf = FindAny(scene, "NextHalfPanel");
	refs.gameover = FindAny(scene, "GameOverPanel");
	return refs;
}

match::MatchCameraRefs FindMatchCameraRefs(engine::Scene &scene) {
	match::MatchCameraRefs refs;
	refs.mainCamera = scene.FindWithTag(match::tags::MainCamera);
	refs.ball = scene.FindFirst<match::Sphere>();
	for (const char *name : { "GoalKeeperCamera_User", "GoalKeeperCamera_Oponent" }) {
		GameObject *object = FindAny(scene, name);
		if (!object) {
			continue;
		}
		match::SaveCameraRefs save;
		save.object = object;
		const std::string base = name;
		for (int i = 0; engine::Transform *p = object->GetTransform().Find(base + "_Move" + std::to_string(i)); ++i) {
			save.movePath.push_back(p);
		}
		for (int i = 0; engine::Transform *p = object->GetTransform().Find(base + "_Look" + std::to_string(i)); ++i) {
			save.lookPath.push_back(p);
		}
		save.lookTarget = object->GetTransform().Find(base + "_LookTarget");
		refs.saveCameras.push_back(std::move(save));
	}
	for (const char *tag : { match::tags::PlayerTeam1, match::tags::OponentTeam, match::tags::GoalKeeper, match::tags::GoalKeeper_Oponent }) {
		for (GameObject *figure : scene.FindAllWithTag(tag)) {
			refs.figures.push_back(figure);
		}
	}
	if (GameObject *referee = FindAny(scene, "Referee")) {
		refs.figures.push_back(referee);
	}
	return refs;
}

void EnsureMatchFlow(engine::Scene &scene) {
	if (!scene.FindFirst<match::Camera_Script>()) {
		match::BuildMatchCameras(scene, FindMatchCameraRefs(scene));
	}
	if (!scene.FindFirst<flow::PauseScript>()) {
		BuildMatchFlow(scene, FindMatchFlowRefs(scene));
	}
}

} // namespace flow
