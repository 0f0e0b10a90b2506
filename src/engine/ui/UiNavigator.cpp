/*
 * Turns the named buttons and axes of an input frame into focus moves, presses and back commands
 * on the top-most open scope. Process is the stage's entry: it reads levels and edges, picks the
 * scope, repairs the focus, runs at most one command and then clears the buttons kept from the
 * game. Move, Submit and Back may also be called directly and look up a scope themselves when none
 * is set. Scopes and elements are held as plain pointers without ownership, so the Forget calls
 * have to drop them before their objects go.
 */
#include "engine/ui/UiNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Indexed by the result of DirectionPressed, so the order right, up, left, down has to match the
// numbers chosen there.
constexpr Vec2 kDirections[] = { Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1) };

Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }

UiRect RectOf(const Selectable &s) { return UiLayout::FrameOf(s.Object(), ScreenSize()).ScreenRect(); }

// A tap counts as down too. A name missing from the frame reads as released, which is what takes
// it out of heldBack and wasHeld.
bool Held(const InputFrame &frame, std::string_view name) {
	for (const InputFrame::Button &b : frame.buttons) {
		if (b.name == name && (b.held || b.tapped)) {
			return true;
		}
	}
	return false;
}

float AxisOf(const InputFrame &frame, std::string_view name) {
	for (const InputFrame::Axis &a : frame.axes) {
		if (a.name == name) {
			return a.value;
		}
	}
	return 0.0f;
}

// Reading order: rows from the top, left to right within a row.
bool ReadsBefore(const UiRect &a, const UiRect &b) {
	// Half the lower of the two heights: with heights 40 and 60 the tolerance is 20, so centres 15
	// apart share a row and x decides, while 25 apart the higher one comes first.
	const float rowTolerance = std::min(a.height, b.height) * 0.5f;
	if (std::fabs(a.Center().y - b.Center().y) > rowTolerance) {
		return a.Center().y > b.Center().y;
	}
	return a.Center().x < b.Center().x;
}

} // namespace

UiNavigator &UiNavigator::Get() {
	static UiNavigator navigator;
	return navigator;
}

FocusScope *UiNavigator::TopScope() {
	Scene *scene = Scene::Current();
	if (!scene) {
		return nullptr;
	}
	// Most frames of a game show no panel: counting costs no list.
	FocusScope *only = nullptr;
	int open = 0;
	scene->ForEach<FocusScope>([&](FocusScope *s) {
		if (s->IsActiveAndEnabled()) {
			only = s;
			++open;
		}
	});
	if (open <= 1) {
		return only;
	}
	// Several: a dialog before a screen, then the one drawn last.
	FocusScope *top = nullptr;
	UiLayout::Walk(ScreenSize(), [&](const UiVisit &v) {
		for (FocusScope *s : v.object.GetComponents<FocusScope>()) {
			// A later visit replaces an earlier one unless that would put a plain scope over a
			// modal one: a dialog drawn first keeps its place against a screen drawn after it, but
			// yields to a second dialog.
			if (s->Enabled() && (!top || s->modal || !top->modal)) {
				top = s;
			}
		}
	});
	return top ? top : only;
}

// Worked out afresh at each call, so an element hidden, disabled or shrunk to nothing since the
// last call drops out. EnsureFocus relies on that to notice a focus that no longer holds.
std::vector<Selectable *> UiNavigator::Candidates(const FocusScope &scope) {
	std::vector<Selectable *> out;
	const Scene *scene = Scene::Current();
	if (!scene) {
		return out;
	}
	const Transform &root = scope.Object().GetTransform();
	for (Selectable *s : scene->FindAll<Selectable>()) {
		if (s->IsActiveAndEnabled() && s->navigable && s->IsInteractable() && s->Object().GetTransform().IsChildOf(root) &&
			!RectOf(*s).Empty()) {
			out.push_back(s);
		}
	}
	std::stable_sort(out.begin(), out.end(), [](const Selectable *a, const Selectable *b) { return ReadsBefore(RectOf(*a), RectOf(*b)); });
	return out;
}

// Null clears the focus but leaves what the scope remembers. The element is not checked here; the
// next EnsureFocus replaces it if it is no candidate of the scope.
void UiNavigator::Focus(Selectable *s) {
	focused = s;
	if (scope && s) {
		remembered[scope] = s;
		Reveal(*s);
	}
}

void UiNavigator::EnsureFocus() {
	if (!scope) {
		focused = nullptr;
		return;
	}
	const std::vector<Selectable *> all = Candidates(*scope);
	// Compares addresses only and never looks inside the element.
	auto valid = [&](const Selectable *s) { return s && std::find(all.begin(), all.end(), s) != all.end(); };
	if (valid(focused)) {
		return;
	}
	// Order of choice: where the focus last was in this scope, then its firstSelected, then the
	// first in reading order. With no candidates the focus stays null.
	const auto memory = remembered.find(scope);
	if (memory != remembered.end() && valid(memory->second)) {
		focused = memory->second;
	} else if (valid(scope->firstSelected)) {
		focused = scope->firstSelected;
	} else {
		focused = all.empty() ? nullptr : all.front();
	}
	if (focused) {
		// Goes through Focus so that the choice is remembered and scrolled into view.
		Focus(focused);
	}
}

bool UiNavigator::Move(const Vec2 &direction) {
	// A scope already set is kept, even if another has opened since the last Process.
	scope = scope ? scope : TopScope();
	EnsureFocus();
	if (!focused) {
		return false;
	}
	// A purely sideways move is offered to the element first; if it takes the step, the focus
	// stays put.
	if (direction.y == 0.0f && direction.x != 0.0f && focused->Step(direction.x > 0.0f ? 1 : -1)) {
		return true;
	}
	const Vec2 from = RectOf(*focused).Center();
	Selectable *best = nullptr;
	float bestScore = 0.0f;
	for (Selectable *s : Candidates(*scope)) {
		const Vec2 d = RectOf(*s).Center() - from;
		const float along = glm::dot(d, direction);
		const float aside = std::fabs(d.x * direction.y - d.y * direction.x);
		// Only what lies that way (within about 60 degrees); straight ahead beats diagonal.
		if (s == focused || along <= 1.0f || aside > 2.0f * along) {
			continue;
		}
		// Lower wins. Moving right, an element at (150, 0) scores 150 and beats one at (100, 50),
		// which scores 100 + 2 * 50 = 200; one at (100, 250) was skipped, as 250 is more than
		// twice 100.
		const float score = along + 2.0f * aside;
		if (!best || score < bestScore) {
			best = s;
			bestScore = score;
		}
	}
	if (best) {
		Focus(best);
	}
	return best != nullptr;
}

bool UiNavigator::Submit() {
	scope = scope ? scope : TopScope();
	EnsureFocus();
	if (!focused) {
		return false;
	}
	focused->Submit();
	return true;
}

bool UiNavigator::Back() {
	scope = scope ? scope : TopScope();
	// False, from a missing scope or from the scope itself, tells Process to leave the key to the
	// game.
	return scope && scope->Back();
}

void UiNavigator::Reveal(Selectable &s) {
	if (ScrollView *view = s.Object().GetComponentInParent<ScrollView>()) {
		view->Reveal(s.Object());
	}
}

int UiNavigator::DirectionPressed(const InputFrame &frame, float realDelta) {
	const Vec2 axes(AxisOf(frame, horizontalAxis), AxisOf(frame, verticalAxis));
	int now = -1;
	if (std::max(std::fabs(axes.x), std::fabs(axes.y)) >= kAxisThreshold) {
		// The stronger axis decides and a tie goes to the horizontal one: (0.6, -0.8) gives 3,
		// down.
		now = std::fabs(axes.x) >= std::fabs(axes.y) ? (axes.x > 0.0f ? 0 : 2) : (axes.y > 0.0f ? 1 : 3);
	}
	// A change acts at once and restarts the longer first wait; letting go is a change as well and
	// returns -1.
	if (now != heldDirection) {
		heldDirection = now;
		repeatIn = kFirstRepeat;
		return now;
	}
	if (now < 0) {
		return -1;
	}
	repeatIn -= realDelta;
	if (repeatIn > 0.0f) {
		return -1;
	}
	// Set anew instead of carrying the overshoot on, so one long frame gives a single repeat and
	// not a burst.
	repeatIn = kRepeat;
	return now;
}

void UiNavigator::HoldBackButtons(InputFrame &frame, bool backLeftToGame) {
	for (InputFrame::Button &b : frame.buttons) {
		const bool isBack = std::find(backButtons.begin(), backButtons.end(), b.name) != backButtons.end();
		if ((b.held || b.tapped) && !(isBack && backLeftToGame) &&
			std::find(heldBack.begin(), heldBack.end(), b.name) == heldBack.end()) {
			heldBack.push_back(b.name);
		}
	}
}

// Call once per stage: it compares with the last stage and then overwrites that record, so a
// second call on the same frame finds nothing new.
bool UiNavigator::NewlyHeld(const InputFrame &frame) {
	bool down = false;
	for (const InputFrame::Button &b : frame.buttons) {
		if ((b.held || b.tapped) && std::find(wasHeld.begin(), wasHeld.end(), b.name) == wasHeld.end()) {
			down = true;
		}
	}
	std::erase_if(wasHeld, [&](const std::string &name) { return !Held(frame, name); });
	for (const InputFrame::Button &b : frame.buttons) {
		if ((b.held || b.tapped) && std::find(wasHeld.begin(), wasHeld.end(), b.name) == wasHeld.end()) {
			wasHeld.push_back(b.name);
		}
	}
	return down;
}

void UiNavigator::Process(InputFrame &frame, float realDelta) {
	// The commands read the levels as the devices gave them, before anything is held back.
	const bool submit = submitEdge.Down(Held(frame, submitButton));
	// All back buttons share one edge: pressing a second while the first is still down is no new
	// press.
	const bool back = backEdge.Down(std::any_of(backButtons.begin(), backButtons.end(),
												[&](const std::string &b) { return Held(frame, b); }));
	const int direction = DirectionPressed(frame, realDelta);
	// Runs without a scope too, so a button leaves the list on release even after its panel has
	// closed.
	std::erase_if(heldBack, [&](const std::string &name) { return !Held(frame, name); });

	// The highlight follows the player's hands: a finger hides it, a key or a pad button shows it.
	const bool fingerDown = std::any_of(Input::Touches().begin(), Input::Touches().end(),
										[](const Touch &t) { return t.phase == TouchPhase::Began; });
	const bool buttonDown = NewlyHeld(frame);
	if (fingerDown) {
		highlight = false;
	} else if (Input::AnyKeyDown() || submit || back || direction >= 0 || buttonDown) {
		highlight = true;
	}

	// Looked up again each stage, after the edges were updated: a submit or back button already
	// down when a scope opens is no fresh press for it.
	scope = TopScope();
	// Stays true for a back key that is merely still down; if an earlier press was taken by a
	// scope, its name is already in heldBack and stays there.
	bool backLeftToGame = true;
	if (scope) {
		EnsureFocus();
		// One command a stage: back goes before submit, and submit before a direction.
		if (back) {
			backLeftToGame = !Back();
		} else if (submit) {
			Submit();
		} else if (direction >= 0) {
			Move(kDirections[direction]);
		}
		HoldBackButtons(frame, backLeftToGame);
	} else {
		focused = nullptr;
	}
	// Outside the scope check on purpose: the button that closed a panel stays hidden from the
	// game until it is let go.
	for (InputFrame::Button &b : frame.buttons) {
		if (std::find(heldBack.begin(), heldBack.end(), b.name) != heldBack.end()) {
			b.held = b.tapped = false;
		}
	}
}

void UiNavigator::ScopeOpened(FocusScope *s) {
	// A reopened scope starts at its firstSelected, not where the focus was left. A focus already
	// inside it is kept.
	remembered.erase(s);
	if (focused && s && !focused->Object().GetTransform().IsChildOf(s->Object().GetTransform())) {
		focused = nullptr;		// the next stage focuses the newly shown scope
	}
}

void UiNavigator::Forget(const Selectable *s) {
	if (focused == s) {
		focused = nullptr;
	}
	// More than one scope may remember the same element, so the whole map is searched by value.
	std::erase_if(remembered, [s](const auto &e) { return e.second == s; });
}

void UiNavigator::Forget(const FocusScope *s) {
	remembered.erase(s);
	if (scope == s) {
		scope = nullptr;
	}
}

// The buttons still held back stay so until released, across a scene change too: the key that
// pressed "next half" must not act in the scene it loads.
void UiNavigator::SceneChanged() {
	// The edges and wasHeld carry over as well, so a key held through the change is not taken for
	// a new press.
	scope = nullptr;
	focused = nullptr;
	remembered.clear();
}

// Puts the public settings back to their defaults too: axis and button names, highlight colour and
// width.
void UiNavigator::Reset() {
	*this = UiNavigator();
}

} // namespace engine
