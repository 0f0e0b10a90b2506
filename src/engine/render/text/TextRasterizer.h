#pragma once
// TextRasterizer: turns UTF-8 text into a white-on-transparent texture with the game's fonts
// (DejaVu Sans and Sans Bold through SDL_ttf). The colour is given when the texture is drawn.
//
// Fonts are looked for in $FUTSAL_FONT_DIR, then in the usual system font folders, and on a phone
// in the app's assets ("fonts/"). Without a font nothing is drawn and the reason is logged once.

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TextStyle {
	int					pixels = 24;
	bool				bold = false;
	int					wrapWidth = 0;		// pixels; 0 = one line
	int					align = 1;			// lines of wrapped text: 0 left, 1 centred, 2 right
	bool				operator==(const TextStyle &) const = default;
};

class TextRasterizer {
public:
	static bool			Available();
	// nullptr for empty text or without fonts.
	static std::shared_ptr<Texture> Render(std::string_view text, const TextStyle &style);
	// Size in pixels the text takes on one line.
	static Vec2			Measure(std::string_view text, const TextStyle &style);
	// Size of the whole block as drawn: its line breaks kept, and wrapped at the style's width
	// between words (a word longer than the width stands alone on its line).
	static Vec2			MeasureBlock(std::string_view text, const TextStyle &style);
	// Paints the text centred on `center` into a texture in the given colour; false without fonts.
	static bool			Stamp(Texture &target, std::string_view text, const TextStyle &style, const Vec2 &center,
							  const Vec4 &color);
	static void			Shutdown();
	// Closes the fonts opened at each size; they open again when next used.
	static void			ReleaseFonts();
};

// The size a label's text is drawn at: the largest from `pixels` down to `minPixels` at which it
// fits the box on one line or, with `wrap`, wrapped at the box's width. A text that fits nowhere
// takes the smallest size (wrapped when it may be) and `fits` is false.
struct TextFit {
	int					pixels = 0;
	int					wrapWidth = 0;		// 0: one line (its own line breaks kept)
	Vec2				size = Vec2(0.0f);
	bool				fits = false;
};
TextFit					FitText(std::string_view text, bool bold, int pixels, int minPixels, const Vec2 &box, bool wrap);

// TextCache: the textures of recently drawn texts, so an unchanged label costs nothing.
class TextCache {
public:
	std::shared_ptr<Texture> Get(std::string_view text, const TextStyle &style);
	// Once per frame: forgets texts not drawn for a while.
	void				EndFrame();
	void				Clear() { entries.clear(); }
	size_t				Size() const;

private:
	struct Entry {
		std::shared_ptr<Texture> texture;
		long			lastUsed = 0;
	};
	std::unordered_map<std::string, Entry> entries;		// by style and text
	long				frame = 0;
};

} // namespace engine
