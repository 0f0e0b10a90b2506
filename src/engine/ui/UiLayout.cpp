/*
 * Works out where elements land in pixels and visits the current scene's UI from back to front.
 * Frames start at a canvas and gain one ChildFrame step per level, whether Walk goes down the tree
 * or FrameOf recurses up from a single element. Results are computed anew on each call, so they
 * follow the present screen size and transforms.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiRect UiFrame::ScreenRect() const {
	const Vec2 a = ToScreen(rectMin);
	const Vec2 b = ToScreen(rectMin + rectSize);
	// A negative scale mirrors the element; its rectangle is still the same area.
	return UiRect{ std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y) };
}

bool UiVisit::Showing() const {
	const UiRect r = frame.ScreenRect();
	return !r.Empty() && (!clipped || !r.Intersect(clip).Empty());
}

UiFrame UiLayout::RootFrame(const GameObject &canvasObject, const Vec2 &screenSize) {
	UiFrame f;
	if (const Canvas *c = canvasObject.GetComponent<Canvas>()) {
		const float s = c->ScaleFactor(screenSize);
		f.scale = Vec2(s);
		f.rectSize = c->Size(screenSize);
	} else {
		f.rectSize = screenSize;	// outside any canvas: plain screen pixels
	}
	return f;
}

UiFrame UiLayout::ChildFrame(const UiFrame &parent, const GameObject &child) {
	const RectTransform *rt = child.GetComponent<RectTransform>();
	if (!rt) {
		return parent;
	}
	UiFrame f;
	// Anchors 0 to 1 in a parent 800 wide with a sizeDelta of -20 give 780; equal anchors cancel
	// the parent's part and leave sizeDelta alone.
	f.rectSize = (rt->anchorMax - rt->anchorMin) * parent.rectSize + rt->sizeDelta;
	const Vec2 anchorPoint = parent.rectMin + glm::mix(rt->anchorMin, rt->anchorMax, rt->pivot) * parent.rectSize;
	const Vec2 pivotPos = anchorPoint + rt->anchoredPosition;
	f.rectMin = pivotPos - rt->pivot * f.rectSize;
	// Own units map to the parent's by scaling about the pivot.
	const Vec2 s = rt->Scale();
	// Scaling about the pivot maps p to pivot + s * (p - pivot), whose constant part is pivot - s
	// * pivot. With a pivot at 100 and a scale of 2 that is -100, so 100 stays at 100 and 110 goes
	// to 120.
	f.origin = parent.ToScreen(pivotPos - s * pivotPos);
	f.scale = parent.scale * s;
	return f;
}

UiFrame UiLayout::FrameOf(const GameObject &object, const Vec2 &screenSize) {
	if (object.GetComponent<Canvas>()) {
		return RootFrame(object, screenSize);
	}
	const Transform *parent = object.GetTransform().Parent();
	// A parentless object outside any canvas is laid out against the screen in plain pixels.
	const UiFrame parentFrame = parent ? FrameOf(parent->Object(), screenSize) : RootFrame(object, screenSize);
	return ChildFrame(parentFrame, object);
}

} // namespace engine

#include "engine/core/Scene.h"

#include <vector>

namespace engine {

namespace {

struct Inherited {
	float				alpha = 1.0f;
	bool				blocks = true;
	int					order = 0;
	UiRect				clip;
	bool				clipped = false;
};

// `in` is a copy for each call, so what a group or mask changes reaches its own subtree but not
// its siblings.
void WalkTree(GameObject &object, const UiFrame &frame, Inherited in, const std::function<void(const UiVisit &)> &visit) {
	for (const CanvasGroup *g : object.GetComponents<CanvasGroup>()) {
		if (g->Enabled()) {
			in.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
			in.blocks = in.blocks && g->blocksRaycasts;
		}
	}
	if (const RectMask *mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
		const UiRect own = frame.ScreenRect();
		// The first mask sets the clip outright, as there is no earlier area to intersect; nested
		// masks can only narrow it.
		in.clip = in.clipped ? in.clip.Intersect(own) : own;
		in.clipped = true;
	}
	// The parent is visited before its children, so they come later in the order and lie on top of
	// it.
	visit(UiVisit{ object, frame, in.alpha, in.blocks, in.order, in.clip, in.clipped });
	// Children may be added by handlers during the walk's callers; take the list as it is now.
	const std::vector<Transform *> children = object.GetTransform().Children();
	for (Transform *child : children) {
		GameObject &c = child->Object();
		if (c.ActiveInHierarchy() && !c.Destroyed()) {
			WalkTree(c, UiLayout::ChildFrame(frame, c), in, visit);
		}
	}
}

} // namespace

void UiLayout::Walk(const Vec2 &screenSize, const std::function<void(const UiVisit &)> &visit) {
	Scene *scene = Scene::Current();
	if (!scene) {
		return;
	}
	std::vector<Canvas *> roots;
	for (Canvas *c : scene->FindAll<Canvas>()) {
		const Transform *parent = c->Object().GetTransform().Parent();
		// Only outermost canvases start a walk. A nested one is met as a descendant and would
		// otherwise be visited twice.
		const bool nested = parent && parent->Object().GetComponentInParent<Canvas>();
		if (!nested && c->IsActiveAndEnabled()) {
			roots.push_back(c);
		}
	}
	std::stable_sort(roots.begin(), roots.end(), [](const Canvas *a, const Canvas *b) {
		// The serial breaks ties, so canvases of equal order keep a fixed stacking.
		return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->Object().Serial() < b->Object().Serial();
	});
	for (Canvas *c : roots) {
		Inherited root;
		root.order = c->sortOrder;
		WalkTree(c->Object(), RootFrame(c->Object(), screenSize), root, visit);
	}
}

} // namespace engine
