#pragma once
// Graphic: a UI element that draws something: a picture (Image) or text (Label).
//
// Colour is RGBA 0..1; the drawn alpha is the colour's alpha times every CanvasGroup above it.
// raycastTarget makes the element catch pointer presses (it hides what lies under it).

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

#include <string>
#include <vector>

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
	Vec4				color = colors::White;
	bool				raycastTarget = true;

	float				Alpha() const { return color.w; }
	void				SetAlpha(float a) { color.w = a; }
	RectTransform *		Rect() const;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
	// The picture by name (a texture the renderer knows or one of its procedural sprites, such as
	// a flag the game paints); empty draws a plain rectangle of the colour.
	std::string			sprite;
	ImageType			type = ImageType::Simple;
	FillMethod			fillMethod = FillMethod::Horizontal;
	int					fillOrigin = 0;
	float				fillAmount = 1.0f;
	bool				fillClockwise = true;
	bool				preserveAspect = false;
	float				spriteAspect = 0.0f;		// width / height of the picture; 0 = unknown

	void				SetFillAmount(float f) { fillAmount = math::Clamp01(f); }
};

// Label: a text. It shows the string table's text for `key` in the current language, with
// `args` in its numbered places (an argument that is itself a key of the table, such as a
// name the languages spell their own way, is read from the table too); without a key it shows
// `text` as it stands (names, numbers).
// A text too large for the rectangle is shrunk until it fits, down to the smallest size
// (MinFontSize), then wrapped if `wrap`; past that it overflows around its anchor.
class Label : public Graphic {
public:
						Label() { raycastTarget = false; }

	std::string			text;
	std::string			key;
	std::vector<std::string> args;
	float				fontSize = 28.0f;			// reference units
	float				minFontSize = 0.0f;			// 0: kBestFitShare of fontSize
	bool				bestFit = true;
	TextAnchor			alignment = TextAnchor::MiddleCenter;
	bool				bold = false;
	bool				wrap = true;
	std::string			font;						// empty: the default font

	static constexpr float kBestFitShare = 0.6f;

	void				SetKey(std::string textKey, std::vector<std::string> values = {});
	void				SetText(std::string literal);
	// What the label reads now.
	std::string			Shown() const;
	float				MinFontSize() const;
};

} // namespace engine
