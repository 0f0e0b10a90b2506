/*
 * Draws text through SDL_ttf into textures and measures it for layout. Rendering and measuring
 * both get their font from one process-wide cache, which initialises SDL_ttf and finds the font
 * files on first use, so no setup call is needed. FitText tries falling sizes by measuring alone,
 * and a label is then rendered at the size it picks. TextCache sits on top and keeps finished
 * textures by style and text until they go unused. The shared state has no locking.
 */
#include "engine/render/text/TextRasterizer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace engine {

namespace {

// One open font per size and weight; FontFor clamps the size before building the key, so all sizes
// below 4 share one entry.
struct FontKey {
	int					pixels;
	bool				bold;
	bool				operator<(const FontKey &o) const { return pixels != o.pixels ? pixels < o.pixels : bold < o.bold; }
};

struct Fonts {
						Fonts() = default;
						Fonts(const Fonts &) = delete;
	Fonts &				operator=(const Fonts &) = delete;
	// The fonts open at exit are closed with the cache, so none is lost.
						~Fonts() { Close(); }

	void				Close() {
							// Fonts must be closed before TTF_Quit. Clearing `tried` afterwards
							// lets the next use initialise everything again.
							CloseSizes();
							if (ok && TTF_WasInit()) {
								TTF_Quit();
							}
							tried = ok = false;
						}

	void				CloseSizes() {
							for (auto &[key, font] : open) {
								// A size that failed to open is kept as a null entry.
								if (font) {
									TTF_CloseFont(font);
								}
							}
							open.clear();
						}

	bool				tried = false;
	bool				ok = false;
	std::string			regularPath;
	std::string			boldPath;
	// Owns the fonts. A pointer from FontFor is valid only until CloseSizes runs, so callers use
	// it at once and don't store it.
	std::map<FontKey, TTF_Font *> open;
};

Fonts &State() {
	static Fonts fonts;
	return fonts;
}

// Returns the first existing match, with the environment's folder ahead of the system ones. On a
// desktop an empty result means not found; on Android the asset path is returned unchecked, so a
// missing asset shows up only when FontFor opens it.
std::string FindFont(const char *file) {
	std::vector<std::filesystem::path> dirs;
	if (const char *env = std::getenv("FUTSAL_FONT_DIR")) {
		dirs.emplace_back(env);
	}
	for (const char *d : { "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
						   "/usr/local/share/fonts", "/system/fonts" }) {
		dirs.emplace_back(d);
	}
	for (const auto &d : dirs) {
		std::error_code ec;
		if (std::filesystem::exists(d / file, ec)) {
			return (d / file).string();
		}
	}
#ifdef __ANDROID__
	// Packed in the app's assets, which SDL opens by a relative path (they are no files to look for).
	return std::string("fonts/") + file;
#else
	return {};
#endif
}

bool Init() {
	Fonts &f = State();
	if (f.tried) {
		return f.ok;
	}
	// Set before the work, so a failure is remembered and neither searched for nor logged again
	// until Shutdown.
	f.tried = true;
	if (!TTF_WasInit() && TTF_Init() != 0) {
		Log::Errorf("Text: SDL_ttf failed: {}", TTF_GetError());
		return false;
	}
	f.regularPath = FindFont("DejaVuSans.ttf");
	f.boldPath = FindFont("DejaVuSans-Bold.ttf");
	if (f.regularPath.empty()) {
		Log::Error("Text: DejaVu Sans not found; labels are not drawn");
		return false;
	}
	// Without the bold file, bold text is drawn in the regular face; the regular file is the one
	// that must exist.
	if (f.boldPath.empty()) {
		f.boldPath = f.regularPath;
	}
	f.ok = true;
	return true;
}

TTF_Font *FontFor(const TextStyle &style) {
	if (!Init()) {
		return nullptr;
	}
	Fonts &f = State();
	const FontKey key{ std::clamp(style.pixels, 4, 400), style.bold };
	auto it = f.open.find(key);
	if (it != f.open.end()) {
		return it->second;
	}
	TTF_Font *font = TTF_OpenFont((key.bold ? f.boldPath : f.regularPath).c_str(), key.pixels);
	if (!font) {
		Log::Errorf("Text: cannot open font: {}", TTF_GetError());
	}
	// A failed open is stored too, so the file is not tried and logged again on every call for
	// that size.
	f.open[key] = font;
	return font;
}

} // namespace

bool TextRasterizer::Available() { return Init(); }

std::shared_ptr<Texture> TextRasterizer::Render(std::string_view text, const TextStyle &style) {
	TTF_Font *font = text.empty() ? nullptr : FontFor(style);
	if (!font) {
		return nullptr;
	}
	const std::string s(text);
	const SDL_Color white{ 255, 255, 255, 255 };
	// The alignment is a setting of the shared font, so it is set on every render; otherwise the
	// previous text's alignment would carry over.
	TTF_SetFontWrappedAlign(font, style.align == 0 ? TTF_WRAPPED_ALIGN_LEFT
								  : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
	// Wrapped rendering also keeps the text's own line breaks (a width of 0 breaks only there).
	const bool lines = style.wrapWidth > 0 || s.find('\n') != std::string::npos;
	SDL_Surface *surface = lines
							   ? TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, static_cast<Uint32>(style.wrapWidth))
							   : TTF_RenderUTF8_Blended(font, s.c_str(), white);
	if (!surface) {
		return nullptr;
	}
	// On little-endian machines this format lies in memory as R, G, B, A bytes, which lets whole
	// rows be copied below.
	SDL_Surface *rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
	SDL_FreeSurface(surface);
	if (!rgba) {
		return nullptr;
	}
	auto tex = Texture::Create(rgba->w, rgba->h, Vec4(0.0f));
	// Mipmapped like every UI picture: drawn at its own size it shows only the first level, and
	// one kind of picture less costs a software rasteriser one shader build less.
	tex->repeat = false;
	SDL_LockSurface(rgba);
	const auto *src = static_cast<const uint8_t *>(rgba->pixels);
	for (int y = 0; y < rgba->h; ++y) {
		// Surfaces run top down; textures bottom up.
		const uint8_t *row = src + static_cast<size_t>(y) * rgba->pitch;
		std::copy(row, row + rgba->w * 4, tex->Pixels().begin() + static_cast<size_t>(rgba->h - 1 - y) * rgba->w * 4);
	}
	SDL_UnlockSurface(rgba);
	SDL_FreeSurface(rgba);
	tex->Changed();
	return tex;
}

// Ignores the wrap width and alignment; MeasureBlock is the one that honours wrapping.
Vec2 TextRasterizer::Measure(std::string_view text, const TextStyle &style) {
	TTF_Font *font = text.empty() ? nullptr : FontFor(style);
	int w = 0;
	int h = 0;
	if (font) {
		TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
	}
	return Vec2(static_cast<float>(w), static_cast<float>(h));
}

namespace {

int LineWidth(TTF_Font *font, std::string_view line) {
	int w = 0, h = 0;
	if (!line.empty()) {
		TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h);
	}
	return w;
}

// Greedy word wrap of one paragraph, as SDL_ttf wraps: returns the number of lines and the widest.
std::pair<int, int> WrapParagraph(TTF_Font *font, std::string_view p, int width) {
	int lines = 1, widest = 0;
	size_t lineStart = 0, lineEnd = 0;	// the line being filled: [lineStart, lineEnd)
	bool empty = true;
	// With "aa bb cc" and room for only "aa bb", the third word makes the line too wide: "aa bb"
	// is measured, the count becomes 2 and the new line starts at "cc". An empty paragraph still
	// runs once and counts as one line of width 0.
	for (size_t pos = 0; pos <= p.size();) {
		size_t end = p.find(' ', pos);
		end = end == std::string_view::npos ? p.size() : end;
		// The first word is accepted untested, so a word wider than the limit gets its own line
		// instead of an empty one before it.
		if (!empty && width > 0 && LineWidth(font, p.substr(lineStart, end - lineStart)) > width) {
			widest = std::max(widest, LineWidth(font, p.substr(lineStart, lineEnd - lineStart)));
			++lines;
			lineStart = pos;
		}
		lineEnd = end;
		empty = false;
		pos = end + 1;
	}
	// The last line never meets the overflow branch, so it is measured here.
	widest = std::max(widest, LineWidth(font, p.substr(lineStart, lineEnd - lineStart)));
	return { lines, widest };
}

} // namespace

Vec2 TextRasterizer::MeasureBlock(std::string_view text, const TextStyle &style) {
	TTF_Font *font = text.empty() ? nullptr : FontFor(style);
	if (!font) {
		return Vec2(0.0f);
	}
	int lines = 0, widest = 0;
	// Each paragraph wraps by itself. A trailing line break leaves an empty last paragraph, which
	// adds a line to the height.
	while (true) {
		const size_t nl = text.find('\n');
		const auto [n, w] = WrapParagraph(font, text.substr(0, nl), style.wrapWidth);
		lines += n;
		widest = std::max(widest, w);
		if (nl == std::string_view::npos) {
			break;
		}
		text = text.substr(nl + 1);
	}
	const int skip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
	// The last line takes its glyph height, the others the line step: height 28, step 30 and 3
	// lines give 28 + 2 * 30 = 88.
	return Vec2(static_cast<float>(widest), static_cast<float>(TTF_FontHeight(font) + (lines - 1) * skip));
}

TextFit FitText(std::string_view text, bool bold, int pixels, int minPixels, const Vec2 &box, bool wrap) {
	TextFit fit;
	minPixels = std::clamp(minPixels, 1, std::max(1, pixels));
	// Steps down by a sixteenth, at least one pixel: 40 goes to 38, 24 to 23. Clamping to the
	// minimum makes sure that size is tried and ends the loop.
	for (int px = std::max(1, pixels);; px = std::max(minPixels, px - std::max(1, px / 16))) {
		TextStyle style;
		style.pixels = px;
		style.bold = bold;
		fit.pixels = px;
		fit.wrapWidth = 0;
		fit.size = TextRasterizer::MeasureBlock(text, style);
		fit.fits = fit.size.x <= box.x + 0.5f && fit.size.y <= box.y + 0.5f;
		// Wrapping is tried only when the text is too wide, since it cannot make a block less
		// tall.
		if (!fit.fits && wrap && fit.size.x > box.x) {
			style.wrapWidth = std::max(1, static_cast<int>(box.x));
			const Vec2 wrapped = TextRasterizer::MeasureBlock(text, style);
			fit.fits = wrapped.x <= box.x + 0.5f && wrapped.y <= box.y + 0.5f;
			// At the smallest size the wrapped result is reported even if it does not fit.
			if (fit.fits || px <= minPixels) {
				fit.wrapWidth = style.wrapWidth;
				fit.size = wrapped;
			}
		}
		if (fit.fits || px <= minPixels) {
			return fit;
		}
	}
}

bool TextRasterizer::Stamp(Texture &target, std::string_view text, const TextStyle &style, const Vec2 &center,
						   const Vec4 &color) {
	// Renders anew on every call, without TextCache.
	const auto glyphs = Render(text, style);
	if (!glyphs) {
		return false;
	}
	const int x0 = static_cast<int>(std::lround(center.x - glyphs->Width() * 0.5f));
	const int y0 = static_cast<int>(std::lround(center.y - glyphs->Height() * 0.5f));
	for (int y = 0; y < glyphs->Height(); ++y) {
		for (int x = 0; x < glyphs->Width(); ++x) {
			// The glyph texture is white, so only its alpha counts, scaled by the colour's own.
			target.Blend(x0 + x, y0 + y, Vec4(color.x, color.y, color.z, color.w * glyphs->Get(x, y).w));
		}
	}
	target.Changed();
	return true;
}

void TextRasterizer::Shutdown() { State().Close(); }

void TextRasterizer::ReleaseFonts() { State().CloseSizes(); }

std::shared_ptr<Texture> TextCache::Get(std::string_view text, const TextStyle &style) {
	// The text goes last, after the fixed style fields, so a '|' inside it cannot make two
	// different keys equal.
	std::string key = fmt::format("{}|{}|{}|{}|", style.pixels, style.bold ? 1 : 0, style.wrapWidth, style.align);
	key.append(text);
	auto [it, made] = entries.try_emplace(std::move(key));
	// A null result is cached as well, and is retried only after the entry has been dropped.
	if (made) {
		it->second.texture = TextRasterizer::Render(text, style);
	}
	it->second.lastUsed = frame;
	return it->second.texture;
}

void TextCache::EndFrame() {
	++frame;
	// A running clock makes a new text every second; the old ones go after a few seconds.
	std::erase_if(entries, [&](const auto &e) { return frame - e.second.lastUsed > 180; });
}

size_t TextCache::Size() const { return entries.size(); }

} // namespace engine
