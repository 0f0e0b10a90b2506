/*
 * Keeps one clamped offset and moves the content by it. Drags, wheel, keys and Reveal each turn
 * their input into a step in reference units, and ScrollBy passes it to ScrollTo, which clamps and
 * calls Apply. LateUpdate runs Apply again, so a content or view that changed size cannot leave
 * the offset beyond its range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNavigator.h"

#include <algorithm>

namespace engine {

namespace {
Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }
} // namespace

void ScrollView::Awake() {
	if (!Object().GetComponent<RectMask>()) {
		Object().AddComponent<RectMask>();
	}
	Apply();
}

Vec2 ScrollView::ViewSize() const {
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	return rt ? rt->RectSize(ScreenSize()) : Vec2(0.0f);
}

Vec2 ScrollView::ContentSize() const { return content ? content->RectSize(ScreenSize()) : Vec2(0.0f); }

Vec2 ScrollView::MaxOffset() const {
	// A content smaller than the view gives 0 and not a negative limit, which the clamps rely on:
	// content 500 in a view of 200 can scroll 300.
	const Vec2 over = glm::max(ContentSize() - ViewSize(), Vec2(0.0f));
	return Vec2(horizontal ? over.x : 0.0f, vertical ? over.y : 0.0f);
}

void ScrollView::ScrollTo(const Vec2 &to) {
	offset = glm::clamp(to, Vec2(0.0f), MaxOffset());
	Apply();
}

void ScrollView::Apply() {
	if (!content) {
		return;
	}
	// The content may have shrunk since the last scroll: with offset 300 and a limit now 120, the
	// offset falls back to 120.
	offset = glm::clamp(offset, Vec2(0.0f), MaxOffset());
	// Along a direction it does not scroll, the content is as large as the view.
	content->anchorMin = Vec2(0.0f, vertical ? 1.0f : 0.0f);
	content->anchorMax = Vec2(horizontal ? 0.0f : 1.0f, 1.0f);
	content->pivot = Vec2(0.0f, 1.0f);
	if (!horizontal) {
		content->sizeDelta.x = 0.0f;
	}
	if (!vertical) {
		content->sizeDelta.y = 0.0f;
	}
	// Anchored y points up while the offset counts down, so offset.y 50 lifts the content by 50
	// and shows what lies lower.
	content->anchoredPosition = Vec2(-offset.x, offset.y);
}

void ScrollView::Reveal(const GameObject &element) {
	if (!content || !element.GetTransform().IsChildOf(content->Object().GetTransform())) {
		return;
	}
	const Vec2 screen = ScreenSize();
	const UiRect view = UiLayout::FrameOf(Object(), screen).ScreenRect();
	const UiRect item = UiLayout::FrameOf(element, screen).ScreenRect();
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	const Vec2 pixels = rt ? rt->PixelScale(screen) : Vec2(1.0f);
	if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
		return;
	}
	// Rectangles are in pixels with y up, so the margin is converted first and the final move is
	// divided back. An item whose bottom is at 80 in a view starting at 100, with margin 12 and
	// scale 2, needs 100 - (80 - 24) = 44 pixels, or 22 units.
	const Vec2 m = margin * pixels;
	Vec2 move(0.0f);	// pixels, in the offset's sense (x right, y down)
	if (item.x - m.x < view.x) {
		move.x = item.x - m.x - view.x;
	} else if (item.x + item.width + m.x > view.x + view.width) {
		move.x = item.x + item.width + m.x - (view.x + view.width);
	}
	if (item.y + item.height + m.y > view.y + view.height) {
		move.y = -(item.y + item.height + m.y - (view.y + view.height));
	} else if (item.y - m.y < view.y) {
		move.y = view.y - (item.y - m.y);
	}
	ScrollBy(move / pixels);
}

void ScrollView::OnDrag(const PointerEvent &e) {
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	const Vec2 pixels = rt ? rt->PixelScale(ScreenSize()) : Vec2(1.0f);
	if (pixels.x > 0.0f && pixels.y > 0.0f) {
		// The content follows the finger: up the screen shows what lies below.
		ScrollBy(Vec2(horizontal ? -e.delta.x / pixels.x : 0.0f, vertical ? e.delta.y / pixels.y : 0.0f));
	}
}

bool ScrollView::Wanted() const {
	const UiRect view = UiLayout::FrameOf(Object(), ScreenSize()).ScreenRect();
	if (view.Contains(Input::MousePosition())) {
		return true;
	}
	const Selectable *focus = UiNavigator::Get().Focused();
	return focus && content && focus->Object().GetTransform().IsChildOf(content->Object().GetTransform());
}

void ScrollView::Update() {
	const float wheel = Input::MouseWheel();
	const bool page = Input::GetKeyDown(KeyCode::PageUp) || Input::GetKeyDown(KeyCode::PageDown) ||
					  Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::End);
	if ((wheel == 0.0f && !page) || !Wanted()) {
		return;
	}
	// When both directions scroll, the wheel and page keys move only the vertical one.
	const Vec2 axis(horizontal && !vertical ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f);
	const Vec2 view = ViewSize();
	Vec2 by = -wheel * wheelStep * axis;
	if (Input::GetKeyDown(KeyCode::PageDown)) {
		by += view * 0.9f * axis;
	}
	if (Input::GetKeyDown(KeyCode::PageUp)) {
		by -= view * 0.9f * axis;
	}
	// Home and End replace the step instead of adding to it, and cover both directions.
	if (Input::GetKeyDown(KeyCode::Home)) {
		by = -offset;
	}
	if (Input::GetKeyDown(KeyCode::End)) {
		by = MaxOffset() - offset;
	}
	ScrollBy(by);
}

} // namespace engine
