#pragma once
// KitLook and friends: how a figure, a ball and a flag look, as plain data the procedural
// painters turn into textures and meshes. No team or product knowledge lives here.

#include "engine/core/MathUtil.h"

#include <string>

namespace looks {

enum class ShirtPattern { Plain, Stripes, Hoops, Halves, Sash, Band };

// What a player wears: shirt in one or two colours, shorts, socks, boots, the number's colour.
struct KitLook {
	std::string			name;
	engine::Vec4		shirt = engine::Vec4(1.0f);
	engine::Vec4		shirtSecond = engine::Vec4(1.0f);	// stripes, hoops, the second half, the sash
	ShirtPattern		pattern = ShirtPattern::Plain;
	engine::Vec4		shorts = engine::Vec4(1.0f);
	engine::Vec4		socks = engine::Vec4(1.0f);
	engine::Vec4		boots = engine::Vec4(0.1f, 0.1f, 0.1f, 1.0f);
	engine::Vec4		number = engine::Vec4(0.0f, 0.0f, 0.0f, 1.0f);
	bool				operator==(const KitLook &) const = default;
};

// A figure's own colours: skin and hair (and hair length, 0 = shaved).
struct BodyLook {
	engine::Vec4		skin = engine::Vec4(0.87f, 0.68f, 0.54f, 1.0f);
	engine::Vec4		hair = engine::Vec4(0.16f, 0.11f, 0.08f, 1.0f);
	float				hairLength = 0.5f;
	bool				operator==(const BodyLook &) const = default;
};

enum class BallPattern { Classic, Stripes, Halves, Swirl, Stars, Quarters };

struct BallLook {
	std::string			name;
	engine::Vec4		base = engine::Vec4(1.0f);
	engine::Vec4		panels = engine::Vec4(0.1f, 0.1f, 0.1f, 1.0f);
	engine::Vec4		accent = engine::Vec4(0.8f, 0.1f, 0.1f, 1.0f);
	BallPattern			pattern = BallPattern::Classic;
	bool				operator==(const BallLook &) const = default;
};

enum class FlagDesign { VerticalTricolour, HorizontalTricolour, Cross, NordicCross, Disc, Diagonal, Bicolour, Saltire };

struct FlagLook {
	FlagDesign			design = FlagDesign::VerticalTricolour;
	engine::Vec4		colors[3] = { engine::Vec4(1.0f), engine::Vec4(1.0f), engine::Vec4(1.0f) };
};

} // namespace looks
