#include "app/soak/SessionPlayer.h"

#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiNavigator.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PaneltyScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace soak {

using engine::KeyCode;
using engine::UiDriver;
using engine::Vec2;

namespace {

constexpr int			kTapFinger = 31;
constexpr int			kSwipeFinger = 32;

// How often each act is picked where there is no match to play (weights out of their sum); where
// there is one, a span of play is picked kPlayShare of the time and these the rest.
constexpr std::array<int, 9> kActWeights = { 55, 15, 8, 5, 7, 1, 4, 2, 3 };	// Press .. Wait
constexpr float			kPlayShare = 0.8f;

struct ArrowKey {
	KeyCode				key;
	const char *		name;
};
constexpr ArrowKey		kArrows[] = { { KeyCode::UpArrow, "Up" }, { KeyCode::DownArrow, "Down" },
									  { KeyCode::LeftArrow, "Left" }, { KeyCode::RightArrow, "Right" } };

bool InMatchScene() {
	const std::string scene = engine::SceneManager::ActiveName();
	return scene == scenes::kGamePlay || scene == scenes::kPanelty;
}

} // namespace

SessionPlayer::SessionPlayer(uint32_t seed)
	: seed(seed), rng(seed * 2246822519u + 3u), autoplay(seed), shootOut(seed, ""), fingers(seed) {}

bool SessionPlayer::Excluded(std::string_view path) {
	return path == "settingsScreen/ResetButton" || (path.starts_with("ResetDialog/") && path != "ResetDialog/NoButton");
}

float SessionPlayer::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

int SessionPlayer::Below(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(std::max(1, n))); }

void SessionPlayer::Relaunched() {
	// The hands of the last run held fingers and keys on input that has gone with it.
	autoplay = app::Autoplay(seed + 1);
	shootOut = app::PenaltyAutoplay(seed + 1, "");
	fingers = RandomPlayer(seed + 1);
	actFor = 0.0f;
	keyDown = false;
	hands = Hands::None;
}

// An index drawn with the chances the weights give.
int SessionPlayer::Weighted(std::span<const int> weights) {
	int total = 0;
	for (int w : weights) {
		total += w;
	}
	int roll = Below(total);
	for (size_t i = 0; i < weights.size(); ++i) {
		if ((roll -= weights[i]) < 0) {
			return static_cast<int>(i);
		}
	}
	return 0;
}

SessionPlayer::Act SessionPlayer::Pick(bool canPlay) {
	if (canPlay && Uniform(0.0f, 1.0f) < kPlayShare) {
		return Act::Play;
	}
	return static_cast<Act>(Weighted(kActWeights));
}

std::string SessionPlayer::Begin() {
	pressed.clear();
	const bool canPlay = InMatchScene() && engine::Time::Scale() > 0.0f && engine::Input::Running();
	return Do(Pick(canPlay));
}

std::string SessionPlayer::Do(Act act) {
	switch (act) {
	case Act::Press:	return PressSomething(false);
	case Act::Tap:		return PressSomething(true);
	case Act::Arrow: {
		const ArrowKey &a = kArrows[Below(4)];
		return Key(a.key, a.name);
	}
	case Act::Enter:	return Enter();
	case Act::Back:		return Key(KeyCode::Escape, "back");
	case Act::Pause:	return Key(KeyCode::P, "pause");
	case Act::Swipe:	return Swipe();
	case Act::Scroll: {
		const float notches = static_cast<float>(Below(7) - 3);
		if (engine::Input::Running()) {
			engine::Input::Scripted().Scroll(notches);
		}
		return fmt::format("wheel {:+.0f}", notches);
	}
	case Act::Wait:
		actFor = Uniform(0.5f, 4.0f);
		return fmt::format("wait {:.1f} s", actFor);
	case Act::Play:		return Play();
	}
	return "nothing";
}

std::string SessionPlayer::PressSomething(bool tap) {
	std::vector<std::string> paths = UiDriver::PressablePaths();
	std::erase_if(paths, [](const std::string &p) { return Excluded(p); });
	if (paths.empty()) {
		actFor = 0.5f;
		return "look for a button (none)";
	}
	const std::string &path = PickButton(paths);
	pressed = path;
	if (tap) {
		UiDriver::Tap(path, kTapFinger);
		return "tap " + path;
	}
	return (UiDriver::Press(path) ? "press " : "press (missed) ") + path;
}

// A person looks past a long list's entries to the buttons that lead somewhere: an entry (a name
// ending in its number: Team7, BuyKit3) is picked a third as often as any other button.
const std::string &SessionPlayer::PickButton(const std::vector<std::string> &paths) {
	std::vector<int> weights;
	for (const std::string &p : paths) {
		weights.push_back(std::isdigit(static_cast<unsigned char>(p.back())) ? 1 : 3);
	}
	return paths[static_cast<size_t>(Weighted(weights))];
}

// Down now, up after the first frame (an arrow now and then held long enough to repeat).
std::string SessionPlayer::Key(KeyCode k, const char *name) {
	engine::InputService *input = engine::InputService::Current();
	if (!input) {
		return fmt::format("key {} (no input)", name);
	}
	input->Keyboard().KeyDown(k);
	key = k;
	keyDown = true;
	const bool hold = (k == KeyCode::UpArrow || k == KeyCode::DownArrow || k == KeyCode::LeftArrow || k == KeyCode::RightArrow) &&
					  Below(5) == 0;
	actFor = hold ? Uniform(0.5f, 1.5f) : 0.0f;
	return hold ? fmt::format("hold {} {:.1f} s", name, actFor) : fmt::format("key {}", name);
}

// Enter presses the focused element; with nothing focused (or the reset in focus) the player
// moves the focus first instead, so Enter never lands on what the navigator would pick unseen.
std::string SessionPlayer::Enter() {
	const engine::Selectable *focused = engine::UiNavigator::Get().Focused();
	const bool inScope = focused && engine::UiNavigator::TopScope() == engine::UiNavigator::Get().ActiveScope();
	if (!inScope || Excluded(UiDriver::PathOf(focused->Object()))) {
		return Key(KeyCode::DownArrow, "Down");
	}
	return Key(KeyCode::Return, "Enter") + " on " + UiDriver::PathOf(focused->Object());
}

bool SessionPlayer::OnExcluded(const Vec2 &point) const {
	for (const char *path : { "settingsScreen/ResetButton", "ResetDialog/YesButton" }) {
		if (UiDriver::IsVisible(path) && UiDriver::RectOf(path).Contains(point)) {
			return true;
		}
	}
	return false;
}

std::string SessionPlayer::Swipe() {
	const float w = static_cast<float>(engine::Screen::Width());
	const float h = static_cast<float>(engine::Screen::Height());
	const Vec2 from(Uniform(0.0f, w), Uniform(0.0f, h));
	const Vec2 to(Uniform(0.0f, w), Uniform(0.0f, h));
	if (OnExcluded(from) || OnExcluded(to) || !engine::Input::Running()) {
		actFor = 0.2f;
		return "swipe (held back: it would touch the reset)";
	}
	const int frames = 4 + Below(16);
	UiDriver::Swipe(from, to, frames, kSwipeFinger);
	actFor = static_cast<float>(frames + 1) / 60.0f;
	return fmt::format("swipe ({:.0f}, {:.0f}) -> ({:.0f}, {:.0f}) over {} frames", from.x, from.y, to.x, to.y, frames);
}

// A span of the match or the shoot-out with the hands on the controls; it ends early when the
// game stops (a panel freezes it) or the scene changes.
std::string SessionPlayer::Play() {
	playingIn = engine::SceneManager::ActiveName();
	const bool match = playingIn == scenes::kGamePlay;
	hands = match && Below(10) < 3 ? Hands::Fingers : Hands::BuiltIn;
	// A span is a share of the match, whatever its length, so a long match takes as many steps.
	actFor = match ? Uniform(0.05f, 0.3f) * static_cast<float>(career::GameValues::GameTime * 60) : Uniform(3.0f, 30.0f);
	return fmt::format("play {:.0f} s ({})", actFor, hands == Hands::Fingers ? "random fingers" : "built-in player");
}

// The hands come off the controls as a person's do: every finger lifted (the on-screen buttons
// see each touch end; a touch forgotten instead would hold its button for ever), every button
// and the stick let go.
void SessionPlayer::EndPlay() {
	if (hands != Hands::None && engine::Input::Running()) {
		engine::ScriptedInput &input = engine::Input::Scripted();
		fingers.LetGo(input);
		input.TouchEnd(app::PenaltyAutoplay::kFinger);
		input.Release("pass");
		input.Release("shoot");
		input.ClearAxes();
	}
	hands = Hands::None;
	actFor = 0.0f;
}

void SessionPlayer::BeforeFrame(float realSeconds) {
	if (keyDown && actFor <= 0.0f) {
		if (engine::InputService *input = engine::InputService::Current()) {
			input->Keyboard().KeyUp(key);
		}
		keyDown = false;
	}
	if (hands != Hands::None) {
		const bool goesOn = engine::SceneManager::ActiveName() == playingIn && engine::Time::Scale() > 0.0f && actFor > 0.0f;
		if (!goesOn || !engine::Input::Running()) {
			EndPlay();
		} else if (hands == Hands::Fingers) {
			fingers.Think(engine::Input::Scripted(), realSeconds);
		} else {
			autoplay.Think(engine::Input::Scripted(), realSeconds);
			shootOut.Think(engine::Input::Scripted(), realSeconds);
		}
	}
	actFor = std::max(0.0f, actFor - realSeconds);
}

} // namespace soak
