/*
 * Resolves sprite names to textures through one shared Library. Find tries registered textures,
 * then pictures made earlier, then the built-in painters and last the provider, and remembers the
 * outcome, a failure included. Built-in pictures are handed out unpainted: their painter runs when
 * the pixels are first needed. Plain shapes never reach the maps, since ShapeOf sorts them out
 * first.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/render/TexturePainter.h"

#include <map>

namespace engine {

namespace {

struct Library {
	// Kept apart from made so that ReleaseMade can drop what can be painted again without losing
	// these.
	std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;	// registered
	std::map<std::string, std::shared_ptr<Texture>, std::less<>> made;		// built-in and provided
	// Names that failed once, so that neither the provider nor the warning is repeated for them.
	std::map<std::string, bool, std::less<>> missing;
	SpriteLibrary::Provider provider;
};

Library &Lib() {
	static Library lib;
	return lib;
}

void JoystickBase(Texture &t) {
	const Vec2 c(128.0f);
	paint::FillCircle(t, c, 124.0f, Vec4(0.05f, 0.07f, 0.1f, 0.35f));
	paint::FillRing(t, c, 118.0f, 6.0f, Vec4(1, 1, 1, 0.75f));
	paint::FillRing(t, c, 60.0f, 3.0f, Vec4(1, 1, 1, 0.25f));
	// Four small chevrons point the ways the stick moves.
	for (int i = 0; i < 4; ++i) {
		const float a = i * math::kPi * 0.5f;
		const Vec2 dir(std::cos(a), std::sin(a));
		const Vec2 side(-dir.y, dir.x);
		// Row 0 is the bottom, so i = 1 points up: the tip is at (128, 228) and its arms run back
		// to (114, 214) and (142, 214).
		const Vec2 tip = c + dir * 100.0f;
		paint::FillBand(t, tip, tip - dir * 14.0f + side * 14.0f, 6.0f, Vec4(1, 1, 1, 0.8f));
		paint::FillBand(t, tip, tip - dir * 14.0f - side * 14.0f, 6.0f, Vec4(1, 1, 1, 0.8f));
	}
}

void JoystickKnob(Texture &t) {
	paint::FillCircle(t, Vec2(64.0f, 60.0f), 60.0f, Vec4(0, 0, 0, 0.3f));
	paint::FillCircle(t, Vec2(64.0f), 58.0f, Vec4(0.93f, 0.95f, 0.98f, 0.95f));
	paint::FillCircle(t, Vec2(64.0f, 70.0f), 44.0f, Vec4(1, 1, 1, 0.6f));
	paint::FillRing(t, Vec2(64.0f), 56.0f, 3.0f, Vec4(0.55f, 0.6f, 0.68f, 1.0f));
}

void PaintRoundButton(Texture &t, const Vec4 &fill, const std::string &label) {
	const Vec2 c(128.0f);
	// Painted back to front: a shadow 5 pixels lower, the disc, a faint highlight towards the top,
	// the rim, then the label.
	paint::FillCircle(t, c - Vec2(0, 5), 120.0f, Vec4(0, 0, 0, 0.35f));
	paint::FillCircle(t, c, 118.0f, fill);
	paint::FillCircle(t, c + Vec2(0, 36), 84.0f, Vec4(1, 1, 1, 0.16f));
	paint::FillRing(t, c, 112.0f, 6.0f, Vec4(1, 1, 1, 0.85f));
	if (label[0] == '|') {
		paint::FillRoundedRect(t, c + Vec2(-38, -46), c + Vec2(-10, 46), 6.0f, Vec4(1.0f));
		paint::FillRoundedRect(t, c + Vec2(10, -46), c + Vec2(38, 46), 6.0f, Vec4(1.0f));
	} else if (!TextRasterizer::Stamp(t, label.c_str(), TextStyle{ 58, true, 0, 1 }, c, Vec4(1.0f))) {
		paint::BlockText(t, label.c_str(), c, 52.0f, Vec4(1.0f));
	}
}

void Check(Texture &t) {
	paint::FillBand(t, Vec2(24, 66), Vec2(52, 36), 18.0f, Vec4(1.0f));
	paint::FillBand(t, Vec2(52, 36), Vec2(104, 96), 18.0f, Vec4(1.0f));
}

void FadeUp(Texture &t) { paint::VerticalGradient(t, Vec4(1, 1, 1, 1), Vec4(1, 1, 1, 0)); }

// A built-in picture: clear where nothing is painted, not repeated, painted when first drawn.
std::shared_ptr<Texture> Picture(int width, int height, Texture::Painter paint) {
	auto t = Texture::Painted(width, height, Vec4(1, 1, 1, 0), std::move(paint));
	// Without this, filtering at an edge would blend in pixels from the opposite side.
	t->repeat = false;
	return t;
}

std::shared_ptr<Texture> BuiltIn(std::string_view name) {
	if (name == "ui/joystick_base") return Picture(256, 256, JoystickBase);
	if (name == "ui/joystick_knob") return Picture(128, 128, JoystickKnob);
	if (name == "ui/check") return Picture(128, 128, Check);
	if (name == "ui/fade_up") return Picture(4, 64, FadeUp);
	return nullptr;
}

} // namespace

std::shared_ptr<Texture> SpriteLibrary::RoundButton(const Vec4 &fill, std::string label) {
	// The lambda owns copies of the colour and label because it runs later, when the caller's own
	// may be gone. The texture is not entered in the library: two calls make two textures.
	return Picture(256, 256, [fill, label = std::move(label)](Texture &t) { PaintRoundButton(t, fill, label); });
}

void SpriteLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
	// Forgets an earlier failure or made picture under this name, so the registered one takes
	// over. Both erases need the name before it is moved from.
	Lib().missing.erase(name);
	Lib().made.erase(name);
	Lib().textures[std::move(name)] = std::move(texture);
}

// Answers and failures already remembered stay as they are, so a new provider is asked just about
// names not looked up before.
void SpriteLibrary::SetProvider(Provider provider) { Lib().provider = std::move(provider); }

std::shared_ptr<Texture> SpriteLibrary::Find(std::string_view name) {
	// A null result here is no failure: callers learn the shape from ShapeOf, and nothing is
	// logged.
	if (name.empty() || ShapeOf(name) != SpriteShape::Rectangle) {
		return nullptr;
	}
	Library &lib = Lib();
	if (auto it = lib.textures.find(name); it != lib.textures.end()) {
		return it->second;
	}
	if (auto it = lib.made.find(name); it != lib.made.end()) {
		return it->second;
	}
	if (lib.missing.contains(name)) {
		return nullptr;
	}
	std::shared_ptr<Texture> t = BuiltIn(name);
	if (!t && lib.provider) {
		t = lib.provider(name);
	}
	if (!t) {
		Log::Warningf("Sprite '{}' is unknown; drawn as a plain rectangle", name);
		lib.missing.emplace(std::string(name), true);
		return nullptr;
	}
	// Kept so that later lookups share one texture, and with it one painting and one Id.
	lib.made.emplace(std::string(name), t);
	return t;
}

SpriteShape SpriteLibrary::ShapeOf(std::string_view name) {
	if (name == "ui/rounded") return SpriteShape::Rounded;
	if (name == "ui/pill") return SpriteShape::Pill;
	if (name == "ui/circle") return SpriteShape::Circle;
	return SpriteShape::Rectangle;
}

void SpriteLibrary::Clear() {
	Library &lib = Lib();
	lib.textures.clear();
	lib.made.clear();
	lib.missing.clear();
	lib.provider = nullptr;
}

// Textures are shared, so one still held elsewhere lives on, while the next Find makes a separate
// one with a new Id.
void SpriteLibrary::ReleaseMade() { Lib().made.clear(); }

size_t SpriteLibrary::KeptCount() { return Lib().textures.size() + Lib().made.size(); }

} // namespace engine
