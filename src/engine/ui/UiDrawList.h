#pragma once
// UiDrawList: what the renderer draws of the UI this frame: every visible element in draw order
// (back to front), with its screen rectangle and final colour.

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct UiDrawItem {
	// Focus: the keyboard focus's frame, drawn just behind the focused element, a little larger,
	// in the shape of its picture (`sprite`) but never with the picture itself.
	enum class Kind { Image, Label, TouchArea, Focus };

	Kind				kind = Kind::Image;
	const Component *	element = nullptr;		// the Image, Label or ScreenTouchArea
	UiRect				rect;					// screen pixels (for preserveAspect images, the fitted one)
	Vec4				color = colors::White;	// tint and CanvasGroup alpha applied
	int					canvasOrder = 0;
	UiRect				clip;					// drawn only inside, when clipped
	bool				clipped = false;

	// Images.
	std::string			sprite;
	ImageType			imageType = ImageType::Simple;
	FillMethod			fillMethod = FillMethod::Horizontal;
	int					fillOrigin = 0;
	float				fillAmount = 1.0f;
	bool				fillClockwise = true;

	// Labels.
	std::string			text;
	float				fontPixels = 0.0f;
	float				minFontPixels = 0.0f;	// best fit may shrink it down to this
	TextAnchor			alignment = TextAnchor::MiddleCenter;
	bool				bold = false;
	bool				wrap = true;
	std::string			font;
};

class UiDrawList {
public:
	// Every canvas of the current scene (with the keyboard focus's frame), then the screen touch areas.
	static std::vector<UiDrawItem> Collect(const Vec2 &screenSize);
	static std::vector<UiDrawItem> Collect();

	// The objects of one canvas tree in draw order (active ones only), for hit tests and drawing.
	static void			ForEachInDrawOrder(const Vec2 &screenSize,
										   const std::function<void(GameObject &, int canvasOrder)> &visit);
};

} // namespace engine
