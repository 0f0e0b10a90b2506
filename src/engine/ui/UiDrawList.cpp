/*
 * Builds the frame's flat list of UI items by walking the laid-out canvases. For each visited
 * object the focus frame, if due, goes in first and its enabled graphics follow, each turned by
 * Describe into a rectangle, final colour, clip and picture or text details. Loose touch areas are
 * appended last. The order of the list carries meaning, since later items are drawn over earlier
 * ones.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTouchArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// The tint of a Selectable whose picture this is (on the same object or, for a child picture
// named as target, on its parent).
Vec4 TintOf(const Graphic &g) {
	const GameObject &o = g.Object();
	// The target check matters: an object may carry several graphics, and only the one the
	// Selectable tints takes its colour.
	if (const Selectable *s = o.GetComponent<Selectable>(); s && s->TintTarget() == &g) {
		return s->CurrentTint();
	}
	if (const Transform *p = o.GetTransform().Parent()) {
		if (const Selectable *s = p->Object().GetComponent<Selectable>(); s && s->TintTarget() == &g) {
			return s->CurrentTint();
		}
	}
	return colors::White;
}

void DescribeImage(const Image &img, UiDrawItem &item) {
	item.kind = UiDrawItem::Kind::Image;
	item.sprite = img.sprite;
	item.imageType = img.type;
	item.fillMethod = img.fillMethod;
	item.fillOrigin = img.fillOrigin;
	// The field counts only for filled images; any other type is reported as full, whatever it
	// holds.
	item.fillAmount = img.type == ImageType::Filled ? math::Clamp01(img.fillAmount) : 1.0f;
	item.fillClockwise = img.fillClockwise;
	if (img.preserveAspect) {
		// This fits the rectangle already taken from the layout, so item.rect must be set before
		// this call.
		item.rect = item.rect.FitAspect(img.spriteAspect);
	}
}

void DescribeLabel(const Label &label, const UiVisit &v, UiDrawItem &item) {
	item.kind = UiDrawItem::Kind::Label;
	item.text = label.Shown();
	// Font sizes are in reference units and follow the vertical scale: size 24 at scale 1.5 gives
	// 36 pixels.
	item.fontPixels = label.fontSize * v.frame.scale.y;
	item.minFontPixels = label.MinFontSize() * v.frame.scale.y;
	item.alignment = label.alignment;
	item.bold = label.bold;
	item.wrap = label.wrap;
	item.font = label.font;
}

// The picture or text of one graphic as laid out this frame; nothing when it cannot be seen.
std::optional<UiDrawItem> Describe(const Graphic &g, const UiVisit &v) {
	UiDrawItem item;
	item.element = &g;
	item.rect = v.frame.ScreenRect();
	item.color = g.color * TintOf(g);
	// Alphas multiply: 0.8 on the graphic, 0.5 in the tint and 0.5 from the visit give 0.2.
	item.color.w *= v.alpha;
	item.canvasOrder = v.canvasOrder;
	item.clip = v.clip;
	item.clipped = v.clipped;
	// Leaving here spares hidden elements the copying of sprite names and text.
	if (item.color.w <= 0.0f || !v.Showing()) {
		return std::nullopt;
	}
	if (const Image *img = dynamic_cast<const Image *>(&g)) {
		DescribeImage(*img, item);
	} else if (const Label *label = dynamic_cast<const Label *>(&g)) {
		DescribeLabel(*label, v, item);
	}
	return item;
}

// Touch areas outside any canvas draw over every canvas.
void CollectLooseTouchAreas(const Vec2 &screenSize, std::vector<UiDrawItem> &items) {
	Scene *scene = Scene::Current();
	if (!scene) {
		return;
	}
	for (const ScreenTouchArea *area : scene->FindAll<ScreenTouchArea>()) {
		if (!area->visible || !area->IsActiveAndEnabled() || area->color.w <= 0.0f) {
			continue;
		}
		const RectTransform *rt = area->Object().GetComponent<RectTransform>();
		if (rt && rt->GetCanvas()) {
			continue;	// inside a canvas it draws through its Image, if it has one
		}
		UiDrawItem item;
		item.kind = UiDrawItem::Kind::TouchArea;
		item.element = area;
		item.rect = area->ScreenRect(screenSize);
		item.color = area->color;
		item.sprite = area->sprite;
		// A large order (1048576) keeps these above canvases with smaller orders wherever items
		// are compared by canvasOrder.
		item.canvasOrder = 1 << 20;
		items.push_back(std::move(item));
	}
}

// The frame round the focused element: its own shape, grown, behind it, so it shows as a rim.
void AddFocusFrame(const UiVisit &v, std::vector<UiDrawItem> &items) {
	const UiNavigator &nav = UiNavigator::Get();
	// At least 2 pixels, so the rim stays visible at small scales: width 3 at scale 0.5 would be
	// 1.5.
	const float w = std::max(2.0f, nav.highlightWidth * v.frame.scale.y);
	UiDrawItem item;
	item.kind = UiDrawItem::Kind::Focus;
	item.rect = v.frame.ScreenRect().Grown(w);
	item.color = nav.highlightColour;
	item.color.w *= v.alpha;
	item.canvasOrder = v.canvasOrder;
	// The clip grows with the frame, otherwise the rim of an element touching the clip's edge
	// would be cut off.
	item.clip = v.clip.Grown(w);
	item.clipped = v.clipped;
	if (const Image *img = v.object.GetComponent<Image>()) {
		item.sprite = img->sprite;
	}
	items.push_back(std::move(item));
}

} // namespace

std::vector<UiDrawItem> UiDrawList::Collect(const Vec2 &screenSize) {
	std::vector<UiDrawItem> items;
	const Selectable *focus = UiNavigator::Get().HighlightOn() ? UiNavigator::Get().Focused() : nullptr;
	UiLayout::Walk(screenSize, [&](const UiVisit &v) {
		// Pushed before the object's own graphics, so that they are drawn over it and leave the
		// rim.
		if (focus && &v.object == &focus->Object() && v.Showing()) {
			AddFocusFrame(v, items);
		}
		for (const Graphic *g : v.object.GetComponents<Graphic>()) {
			if (!g->Enabled()) {
				continue;
			}
			if (std::optional<UiDrawItem> item = Describe(*g, v)) {
				items.push_back(std::move(*item));
			}
		}
	});
	CollectLooseTouchAreas(screenSize, items);
	return items;
}

std::vector<UiDrawItem> UiDrawList::Collect() {
	return Collect(Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

void UiDrawList::ForEachInDrawOrder(const Vec2 &screenSize, const std::function<void(GameObject &, int)> &visit) {
	UiLayout::Walk(screenSize, [&](const UiVisit &v) { visit(v.object, v.canvasOrder); });
}

} // namespace engine
