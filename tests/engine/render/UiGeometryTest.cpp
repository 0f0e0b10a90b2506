// The geometry of drawing UI elements: text placement, rounded shapes and image fills.

#include "engine/render/UiGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(UiLayout, TextSitsAtItsAnchorSnappedToPixels) {
	const UiRect box{ 100, 50, 200, 40 };
	const Vec2 text(60.4f, 20.0f);
	struct Case {
		TextAnchor anchor;
		float x, y;
	};
	const Case cases[] = {
		{ TextAnchor::UpperLeft, 100, 70 }, { TextAnchor::MiddleCenter, 170, 60 }, { TextAnchor::LowerRight, 240, 50 },
		{ TextAnchor::MiddleRight, 240, 60 }, { TextAnchor::UpperCenter, 170, 70 },
	};
	for (const Case &c : cases) {
		const UiRect r = PlaceText(box, text, c.anchor);
		EXPECT_FLOAT_EQ(r.x, c.x) << static_cast<int>(c.anchor);
		EXPECT_FLOAT_EQ(r.y, c.y) << static_cast<int>(c.anchor);
	}
	// Too wide: overflows evenly around a centred anchor.
	EXPECT_FLOAT_EQ(PlaceText(UiRect{ 0, 0, 10, 10 }, Vec2(30, 10), TextAnchor::MiddleCenter).x, -10.0f);
}

TEST(UiLayout, ShapesRoundTheirCornersWithinTheRect) {
	const UiRect wide{ 0, 0, 200, 40 };
	EXPECT_FLOAT_EQ(CornerRadius(SpriteShape::Rectangle, wide, 1.0f), 0.0f);
	EXPECT_FLOAT_EQ(CornerRadius(SpriteShape::Pill, wide, 1.0f), 20.0f);
	EXPECT_FLOAT_EQ(CornerRadius(SpriteShape::Rounded, wide, 1.0f), 14.0f);
	EXPECT_FLOAT_EQ(CornerRadius(SpriteShape::Rounded, UiRect{ 0, 0, 20, 10 }, 2.0f), 5.0f);
}

TEST(UiLayout, FillsKeepThePartFromTheirOrigin) {
	struct Case {
		const char *name;
		FillMethod method;
		int origin;
		bool clockwise;
		float amount;
		Vec2 inside, outside;
	};
	const Case cases[] = {
		{ "horizontal from left", FillMethod::Horizontal, 0, true, 0.3f, { 0.2f, 0.5f }, { 0.4f, 0.5f } },
		{ "horizontal from right", FillMethod::Horizontal, 1, true, 0.3f, { 0.8f, 0.5f }, { 0.6f, 0.5f } },
		{ "vertical from top", FillMethod::Vertical, 1, true, 0.5f, { 0.5f, 0.9f }, { 0.5f, 0.1f } },
		// From the bottom, clockwise on screen goes up the left side first.
		{ "radial 360 clockwise", FillMethod::Radial360, 0, true, 0.25f, { 0.2f, 0.3f }, { 0.8f, 0.3f } },
		{ "radial 360 counter-clockwise", FillMethod::Radial360, 0, false, 0.25f, { 0.8f, 0.3f }, { 0.2f, 0.3f } },
		{ "radial 180 bottom clockwise", FillMethod::Radial180, 0, true, 0.5f, { 0.1f, 0.3f }, { 0.9f, 0.3f } },
		{ "radial 90 bottom-left clockwise", FillMethod::Radial90, 0, true, 0.5f, { 0.2f, 0.8f }, { 0.8f, 0.2f } },
	};
	for (const Case &c : cases) {
		const FillGeometry f = FillFor(ImageType::Filled, c.method, c.origin, c.amount, c.clockwise);
		EXPECT_TRUE(InsideFill(f, c.inside)) << c.name;
		EXPECT_FALSE(InsideFill(f, c.outside)) << c.name;
	}
	// A simple image ignores its fill; a full radial fill covers everything.
	EXPECT_TRUE(InsideFill(FillFor(ImageType::Simple, FillMethod::Horizontal, 0, 0.0f, true), Vec2(0.9f)));
	EXPECT_TRUE(InsideFill(FillFor(ImageType::Filled, FillMethod::Radial360, 2, 1.0f, true), Vec2(0.99f, 0.5f)));
}

} // namespace

// The panel that dims the screen is found only where mixing it into what lies under it gives the
// same picture as drawing it: one colour, square, over every pixel, unclipped.
TEST(UiLayout, OnlyAOneColourPanelOverTheWholeScreenVeilsIt) {
	const Vec2 screen(1280, 720);
	auto panel = [](const UiRect &rect, float alpha = 0.8f) {
		UiDrawItem item;
		item.rect = rect;
		item.color = Vec4(0.1f, 0.2f, 0.3f, alpha);
		return item;
	};
	const auto oneColour = [](const UiDrawItem &item) { return item.sprite.empty(); };
	const UiRect whole{ 0, 0, 1280, 720 };
	struct Case {
		const char *what;
		UiDrawItem item;
		bool veils;
	};
	UiDrawItem pictured = panel(whole);
	pictured.sprite = "ui/rounded";
	UiDrawItem label = panel(whole);
	label.kind = UiDrawItem::Kind::Label;
	UiDrawItem clipped = panel(whole);
	clipped.clipped = true;
	clipped.clip = UiRect{ 0, 0, 640, 720 };
	UiDrawItem gauge = panel(whole);
	gauge.imageType = ImageType::Filled;
	gauge.fillAmount = 0.5f;
	const Case cases[] = {
		{ "whole screen", panel(whole), true },
		{ "larger than the screen", panel(UiRect{ -10, -10, 1300, 740 }), true },
		{ "a pixel short", panel(UiRect{ 0, 1, 1280, 719 }), false },
		{ "invisible", panel(whole, 0.0f), false },
		{ "with a picture", pictured, false },
		{ "a text", label, false },
		{ "clipped to half", clipped, false },
		{ "half filled", gauge, false },
	};
	for (const Case &c : cases) {
		const ScreenVeil veil = FindScreenVeil({ c.item }, screen, oneColour);
		EXPECT_EQ(veil.Active(), c.veils) << c.what;
	}

	// The last one wins; an alpha over 1 is an opaque veil.
	const ScreenVeil veil = FindScreenVeil({ panel(whole, 0.5f), panel(UiRect{ 0, 0, 10, 10 }), panel(whole, 1.5f) }, screen, oneColour);
	EXPECT_EQ(veil.item, 2);
	EXPECT_TRUE(veil.Opaque());
	EXPECT_FLOAT_EQ(veil.colour.w, 1.0f);
	const ScreenVeil half{ 0, Vec4(1.0f, 0.0f, 0.0f, 0.5f) };
	EXPECT_FLOAT_EQ(half.Over(Vec3(0.0f, 0.0f, 1.0f)).x, 0.5f);
	EXPECT_FLOAT_EQ(half.Over(Vec3(0.0f, 0.0f, 1.0f)).z, 0.5f);
}
