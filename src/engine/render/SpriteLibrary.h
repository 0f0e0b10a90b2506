#pragma once
// SpriteLibrary: the pictures UI images name by `sprite`: registered textures, pictures game
// code paints on request (a provider, e.g. flags), and the built-in procedural ones.
//
// Built-in names:
//   "ui/rounded"  "ui/pill"  "ui/circle"   plain shapes (drawn with soft edges at any size)
//   "ui/joystick_base" "ui/joystick_knob"  the on-screen stick
//   "ui/button_pass" "ui/button_shoot" "ui/button_pause"  the on-screen buttons
//   "ui/check"  a tick for toggles     "ui/fade_up"  a vertical fade for panel backdrops
// An unknown name draws as a plain rectangle of the image's colour, with one warning.

#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class SpriteShape { Rectangle, Rounded, Pill, Circle };

class SpriteLibrary {
public:
	using Provider = std::function<std::shared_ptr<Texture>(std::string_view name)>;

	static void			Register(std::string name, std::shared_ptr<Texture> texture);
	// Asked for names nothing was registered under; its answers are kept.
	static void			SetProvider(Provider provider);
	// nullptr for plain shapes and unknown names.
	static std::shared_ptr<Texture> Find(std::string_view name);
	static SpriteShape	ShapeOf(std::string_view name);
	// Registered textures and the provider go (tests); built-in ones are made again on demand.
	static void			Clear();
	// Short of memory: the built-in pictures and the provider's answers go, made again when next
	// asked for; registered textures stay, having nothing to be made again from.
	static void			ReleaseMade();
	// Pictures kept now, registered and made.
	static size_t		KeptCount();

	// A round on-screen button, 256 pixels across, in a fill colour with a white label ("|" draws
	// the two bars of a pause sign); painted when first drawn.
	static std::shared_ptr<Texture> RoundButton(const Vec4 &fill, std::string label);
};

} // namespace engine
