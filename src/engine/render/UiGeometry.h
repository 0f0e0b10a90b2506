#pragma once
// UiLayout: the small geometry of drawing UI elements: where a text sits in its label's
// rectangle, how round a shaped sprite's corners are, how a filled image's fill sweeps, and
// which panel dims the whole screen.

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <vector>

namespace engine {

// The rectangle a text of `textSize` pixels takes inside `rect` under the anchor, snapped to whole
// pixels so glyphs stay sharp. A text larger than its rectangle overflows around the anchor.
UiRect					PlaceText(const UiRect &rect, const Vec2 &textSize, TextAnchor anchor);

// Corner radius in pixels for a shaped sprite drawn into `rect`; `uiScale` is screen pixels per
// reference unit.
float					CornerRadius(SpriteShape shape, const UiRect &rect, float uiScale);

// A filled image's fill in the rectangle's own 0..1 frame. Linear fills keep the part of the
// axis from the origin edge up to `amount`; radial ones sweep `sweep` x `amount` radians from
// `start` around `center`, clockwise or not.
struct FillGeometry {
	enum class Kind { None, Horizontal, Vertical, Radial };
	Kind				kind = Kind::None;
	bool				fromFar = false;	// linear: the fill grows from the right or the top
	Vec2				center = Vec2(0.5f);
	Vec2				start = Vec2(0.0f, -1.0f);
	float				sweep = 0.0f;
	bool				clockwise = true;
	float				amount = 1.0f;
};
FillGeometry			FillFor(ImageType type, FillMethod method, int origin, float amount, bool clockwise);
// Whether a point of the rectangle's 0..1 frame is inside the fill (what the UI shader draws).
bool					InsideFill(const FillGeometry &fill, const Vec2 &local);

// ScreenVeil: a panel of one colour over the whole screen (what dims the game behind a tutorial
// or a result). Blending it is a linear mix, so it can be mixed into every colour drawn under it
// as that is drawn, and the panel itself never drawn: on a software rasteriser one more layer
// over every pixel costs as much as a third of the frame. Under an opaque one nothing shows.
struct ScreenVeil {
	int					item = -1;		// the draw list's index of the panel; -1: none this frame
	Vec4				colour = Vec4(0.0f);

	bool				Active() const { return item >= 0; }
	bool				Opaque() const { return Active() && colour.w >= 1.0f; }
	// What a colour drawn under the veil shows as.
	Vec3				Over(const Vec3 &c) const { return Active() ? glm::mix(c, Vec3(colour), colour.w) : c; }
};

// The last item of the list that covers the screen in one colour, unclipped, with square corners.
// `oneColour` tells whether an image is drawn without a picture or a rounded shape (the drawer's
// own decision, so the two never disagree).
ScreenVeil				FindScreenVeil(const std::vector<UiDrawItem> &items, const Vec2 &screen,
									   const std::function<bool(const UiDrawItem &)> &oneColour);

} // namespace engine
