/*
 * Answers where a UI element lands on screen by asking UiLayout for the object's frame on each
 * query and keeping no result here, while scale is read from and written to the object's
 * transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
Vec2 ScreenSize() { return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }
} // namespace

RectTransform &RectTransform::Stretch(float margin) {
	anchorMin = Vec2(0.0f);
	anchorMax = Vec2(1.0f);
	pivot = Vec2(0.5f);
	anchoredPosition = Vec2(0.0f);
	// With the anchors at the parent's corners, sizeDelta is added to the parent's size: margin 10
	// in a 300-wide parent gives 300 - 20 = 280, centred by the pivot.
	sizeDelta = Vec2(-2.0f * margin);
	return *this;
}

Vec2 RectTransform::Scale() const {
	const Vec3 &s = Object().GetTransform().LocalScale();
	return Vec2(s.x, s.y);
}

void RectTransform::SetScale(const Vec2 &s) {
	Transform &t = Object().GetTransform();
	t.SetLocalScale(Vec3(s.x, s.y, t.LocalScale().z));
}

Canvas *RectTransform::GetCanvas() const { return Object().GetComponentInParent<Canvas>(); }

RectTransform *RectTransform::ParentRect() const {
	const Transform *p = Object().GetTransform().Parent();
	// Only the direct parent counts: one without a RectTransform gives null, even if a grandparent
	// has one.
	return p ? p->Object().GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ScreenRect(const Vec2 &screenSize) const {
	return UiLayout::FrameOf(Object(), screenSize).ScreenRect();
}

UiRect RectTransform::ScreenRect() const { return ScreenRect(ScreenSize()); }

Vec2 RectTransform::PixelScale(const Vec2 &screenSize) const { return UiLayout::FrameOf(Object(), screenSize).scale; }

Vec2 RectTransform::RectSize(const Vec2 &screenSize) const { return UiLayout::FrameOf(Object(), screenSize).rectSize; }

} // namespace engine
