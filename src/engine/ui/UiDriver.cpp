/*
 * Turns a path of object names into a synthetic finger press on the element it finds. Click, Press
 * and PressAndDrag call the UI event system at once, while Tap and Swipe queue touches on the
 * scripted input for later stages. Each call resolves its path afresh through Find, so no element
 * is remembered between calls. The only state kept is the last drag position, which PressAndDrag
 * writes and Lift reads.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }

// Whether a press that reached `handler` counts as reaching `target`: the handler is the target,
// inside it, or the target is a part of the handler (a label on a button).
bool Reaches(const UiHit &hit, const GameObject &target) {
	// No handler means either that nothing was under the point or that a locked element on top
	// swallowed the press.
	if (!hit.handler) {
		return false;
	}
	const Transform &h = hit.handler->HandlerComponent().Object().GetTransform();
	const Transform &t = target.GetTransform();
	return h.IsChildOf(t) || t.IsChildOf(h);
}

// Release needs a position, and a click depends on where the finger comes up, so the end of the
// drag is kept here for Lift.
Vec2 gLastDrag(0.0f);

// The first object named `name` below `from`, nearest first; active ones before inactive ones.
Transform *Below(Transform &from, std::string_view name) {
	std::vector<Transform *> level = from.Children();
	Transform *inactive = nullptr;
	while (!level.empty()) {
		std::vector<Transform *> next;
		for (Transform *t : level) {
			if (t->Object().Name() == name && !t->Object().Destroyed()) {
				if (t->Object().ActiveInHierarchy()) {
					return t;
				}
				inactive = inactive ? inactive : t;
			}
			next.insert(next.end(), t->Children().begin(), t->Children().end());
		}
		// Checked only once the whole level has been searched, so an active object beats an
		// inactive one at the same depth. Depth still comes first: an inactive "Text" child wins
		// over an active "Text" grandchild.
		if (inactive) {
			return inactive;
		}
		level = std::move(next);
	}
	return nullptr;
}

// Tries the exact child path first, then looks for each part at any depth. The search does not
// back up: for "Row/Ok" it settles on the first Row found and gives null if that one has no Ok
// below it.
Transform *Resolve(Transform &from, std::string_view path) {
	if (Transform *direct = from.Find(path)) {
		return direct;
	}
	Transform *at = &from;
	while (at && !path.empty()) {
		const size_t slash = path.find('/');
		at = Below(*at, path.substr(0, slash));
		// Without a slash the last part has just been used, and the emptied path ends the loop.
		path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
	}
	return at;
}

} // namespace

GameObject *UiDriver::Find(std::string_view path) {
	Scene *scene = Scene::Current();
	if (!scene || path.empty()) {
		return nullptr;
	}
	const size_t slash = path.find('/');
	const std::string_view first = path.substr(0, slash);
	// "PausePanel/ResumeButton" splits into "PausePanel" and "ResumeButton"; a path without a
	// slash leaves this empty, and the named object itself is the result.
	const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
	// Names repeat ("Text" under every button): the first object whose path resolves wins,
	// active ones before inactive ones.
	GameObject *inactive = nullptr;
	for (GameObject *o : scene->Named(first)) {
		if (o->Destroyed()) {
			continue;
		}
		GameObject *found = o;
		if (!rest.empty()) {
			Transform *t = Resolve(o->GetTransform(), rest);
			found = t ? &t->Object() : nullptr;
		}
		if (found) {
			if (found->ActiveInHierarchy()) {
				return found;
			}
			if (!inactive) {
				inactive = found;
			}
		}
	}
	return inactive;
}

std::string UiDriver::PathOf(const GameObject &element) {
	const Transform *screen = nullptr;
	// Starts at the parent, so a FocusScope on the element itself is not taken for its screen. An
	// element directly under a root canvas without a FocusScope gets its bare name.
	for (const Transform *t = element.GetTransform().Parent(); t; t = t->Parent()) {
		if (t->Object().GetComponent<FocusScope>()) {
			screen = t;
			break;
		}
		const Transform *up = t->Parent();
		if (up && up->Object().GetComponent<Canvas>()) {
			screen = t;
			break;
		}
	}
	return screen ? screen->Object().Name() + "/" + element.Name() : element.Name();
}

UiRect UiDriver::RectOf(std::string_view path) {
	const GameObject *o = Find(path);
	return o ? UiLayout::FrameOf(*o, ScreenSize()).ScreenRect() : UiRect{};
}

bool UiDriver::IsVisible(std::string_view path) {
	const GameObject *o = Find(path);
	// Masks and covering elements play no part here; IsPressable accounts for both through its hit
	// test.
	return o && o->ActiveInHierarchy() && !RectOf(path).Empty();
}

bool UiDriver::ClickAt(const Vec2 &screenPos) {
	UiEventSystem &events = UiEventSystem::Get();
	// Tested before the press, because the handlers may hide or move what was under the point. The
	// result is true whichever handler was hit.
	const UiHit hit = events.HitTest(screenPos);
	events.Press(kDriverFinger, screenPos);
	events.Release(kDriverFinger, screenPos);
	return hit.handler != nullptr;
}

bool UiDriver::Click(std::string_view path) {
	const GameObject *target = Find(path);
	if (!target || !target->ActiveInHierarchy()) {
		return false;
	}
	const UiRect rect = RectOf(path);
	if (rect.Empty()) {
		return false;
	}
	const Vec2 centre = rect.Center();
	// Records who is on top before the click can change the screen. The click goes out even if
	// something else covers the centre, so false can still mean that another element was clicked.
	const UiHit hit = UiEventSystem::Get().HitTest(centre);
	ClickAt(centre);
	return Reaches(hit, *target);
}

namespace {

// The element's whole path from its root, for an element whose short path finds another.
std::string FullPath(const GameObject &element) {
	const Transform *parent = element.GetTransform().Parent();
	return parent ? FullPath(parent->Object()) + "/" + element.Name() : element.Name();
}

// An element without a Selectable passes, which leaves the decision to the hit test.
bool Interactable(const GameObject &target) {
	const Selectable *selectable = target.GetComponent<Selectable>();
	return !selectable || selectable->IsInteractable();
}

} // namespace

bool UiDriver::IsPressable(std::string_view path) {
	const GameObject *target = Find(path);
	if (!target || !target->ActiveInHierarchy() || !Interactable(*target)) {
		return false;
	}
	const UiRect rect = RectOf(path);
	// Only the centre counts: an element with a covered corner is still pressable, one with a
	// covered centre is not.
	return !rect.Empty() && Reaches(UiEventSystem::Get().HitTest(rect.Center()), *target);
}

bool UiDriver::Press(std::string_view path) {
	// The check must come first, since Click alone would press whatever lies over the element.
	if (!IsPressable(path) || !Click(path)) {
		return false;
	}
	Log::Infof("pressed {}", path);
	return true;
}

bool UiDriver::ScrollIntoView(std::string_view path) {
	const GameObject *target = Find(path);
	// IsPressable would be too strict here: an entry clipped out of view fails the hit test, yet
	// it is the very one to scroll to.
	if (!target || !target->ActiveInHierarchy() || !Interactable(*target)) {
		return false;
	}
	ScrollView *view = target->GetComponentInParent<ScrollView>();
	if (!view) {
		return false;
	}
	view->Reveal(*target);
	return true;
}

std::vector<std::string> UiDriver::PressablePaths() {
	std::vector<std::string> paths;
	Scene *scene = Scene::Current();
	if (!scene) {
		return paths;
	}
	for (const Selectable *s : scene->FindAll<Selectable>()) {
		const GameObject &element = s->Object();
		if (!element.ActiveInHierarchy()) {
			continue;
		}
		std::string path = PathOf(element);
		// Two screens may hold elements with the same short path, so the path is looked up again,
		// and the full one is used when it leads elsewhere.
		if (Find(path) != &element) {
			path = FullPath(element);
		}
		if (IsPressable(path)) {
			paths.push_back(std::move(path));
		}
	}
	return paths;
}

bool UiDriver::PressAndDrag(std::string_view path, const Vec2 &offset, int fingerId) {
	const GameObject *target = Find(path);
	if (!target || !target->ActiveInHierarchy()) {
		return false;
	}
	const Vec2 centre = RectOf(path).Center();
	UiEventSystem &events = UiEventSystem::Get();
	const UiHit hit = events.HitTest(centre);
	events.Press(fingerId, centre);
	// The finger stays down after this. A drag beyond the event system's start distance may pass
	// to an element above that takes drags, but the result still tells who was hit at the press.
	gLastDrag = centre + offset;
	events.Drag(fingerId, gLastDrag);
	return Reaches(hit, *target);
}

// Does nothing when the finger is not held, since Release ignores unknown ids.
void UiDriver::Lift(int fingerId) { UiEventSystem::Get().Release(fingerId, gLastDrag); }

bool UiDriver::Tap(std::string_view path, int fingerId) {
	const GameObject *target = Find(path);
	if (!target || !target->ActiveInHierarchy() || !Input::Running()) {
		return false;
	}
	const Vec2 centre = RectOf(path).Center();
	ScriptedInput &script = Input::Scripted();
	// The centre is captured by value and fixed now, so a later layout change does not move the
	// tap. True means the touches were queued, not that an element received them.
	script.After(0, [=](ScriptedInput &s) { s.TouchBegin(fingerId, centre); });
	script.After(1, [=](ScriptedInput &s) { s.TouchEnd(fingerId, centre); });
	return true;
}

void UiDriver::Swipe(const Vec2 &from, const Vec2 &to, int frames, int fingerId) {
	if (!Input::Running()) {
		return;
	}
	// At least one move is sent, which also keeps the division below from dividing by zero.
	frames = std::max(1, frames);
	ScriptedInput &script = Input::Scripted();
	script.After(0, [=](ScriptedInput &s) { s.TouchBegin(fingerId, from); });
	for (int k = 1; k <= frames; ++k) {
		// With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way in stages 1 to 4, and
		// the finger lifts at `to` in stage 5.
		const Vec2 at = glm::mix(from, to, static_cast<float>(k) / frames);
		script.After(k, [=](ScriptedInput &s) { s.TouchMove(fingerId, at); });
	}
	script.After(frames + 1, [=](ScriptedInput &s) { s.TouchEnd(fingerId, to); });
}

} // namespace engine
