/*
 * Keeps the fixed looks of teams, kits and balls as tables of colours, and turns them into dressed
 * figures and sprite textures. The tables are built on first use and only read afterwards. Their
 * order is part of the interface: a row's position is the index the lookup functions take and the
 * number in a flag's sprite name, so moving a row changes what an index means. InstallGameSprites
 * has to run before SpriteLibrary can get the flag and meter pictures from here.
 */
#include "engine/render/looks/GameLooks.h"

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Color.h"
#include "engine/render/FigureRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/looks/LookPainters.h"

#include <charconv>
#include <string_view>

namespace engine::looks {

namespace {

using P = ShirtPattern;
using F = FlagDesign;

// These are compile-time constants, so they are ready before any of the tables that use them is
// built.
constexpr Vec4 kWhite = Rgb(0xf4f4f0);
constexpr Vec4 kBlack = Rgb(0x17181c);

// Boots are not a parameter: every kit made here gets the same dark pair. The colours are plain
// integers, so two swapped arguments still compile; the order is shirt, second shirt colour,
// pattern, shorts, socks, number.
KitLook Kit(const char *name, uint32_t shirt, uint32_t second, P pattern, uint32_t shorts, uint32_t socks, uint32_t number) {
	KitLook k;
	k.name = name;
	k.shirt = Rgb(shirt);
	k.shirtSecond = Rgb(second);
	k.pattern = pattern;
	k.shorts = Rgb(shorts);
	k.socks = Rgb(socks);
	k.number = Rgb(number);
	k.boots = kBlack;
	return k;
}

// The arguments up to the number colour describe the kit and the rest the flag, whose colours mean
// what the design makes of them. The name is used twice, for the team and for its kit. The
// argument list tells this overload apart from the lookup by index.
TeamLook Team(const char *name, uint32_t shirt, uint32_t second, P pattern, uint32_t shorts, uint32_t socks,
			  uint32_t number, F design, uint32_t c0, uint32_t c1, uint32_t c2) {
	return TeamLook{ name, Kit(name, shirt, second, pattern, shorts, socks, number),
					 FlagLook{ design, { Rgb(c0), Rgb(c1), Rgb(c2) } } };
}

} // namespace

// A static inside a function is built once, on the first call, and C++ makes that safe when
// several threads call together. The position of a row is its index, counted from 0: "flag/2" is
// Argentina's flag. Too many rows would not compile, but too few would leave default entries at
// the end, so kTeamCount has to change along with the table.
const std::array<TeamLook, kTeamCount> &Teams() {
	static const std::array<TeamLook, kTeamCount> teams = {
		Team("Brazil", 0xf7d117, 0x1a8f3c, P::Plain, 0x1f47a8, 0xffffff, 0x1f47a8, F::Disc, 0x1a8f3c, 0xf7d117, 0x1f47a8),
		Team("Spain", 0xc8102e, 0xf1bf00, P::Plain, 0x1b2a6b, 0x1b2a6b, 0xf1bf00, F::HorizontalTricolour, 0xc8102e, 0xf1bf00, 0xc8102e),
		Team("Argentina", 0x75aadb, 0xffffff, P::Stripes, 0x17181c, 0xffffff, 0x17181c, F::HorizontalTricolour, 0x75aadb, 0xffffff, 0x75aadb),
		Team("Portugal", 0xa6192e, 0x0b6b3a, P::Plain, 0x0b6b3a, 0xa6192e, 0xf1bf00, F::Bicolour, 0x0b6b3a, 0xd52b1e, 0xf1bf00),
		Team("Russia", 0xffffff, 0xd52b1e, P::Band, 0x1c3f94, 0xffffff, 0x1c3f94, F::HorizontalTricolour, 0xffffff, 0x1c3f94, 0xd52b1e),
		Team("Iran", 0xffffff, 0x239f40, P::Band, 0xffffff, 0xffffff, 0xda0000, F::HorizontalTricolour, 0x239f40, 0xffffff, 0xda0000),
		Team("Italy", 0x1c5bb8, 0xffffff, P::Plain, 0xffffff, 0x1c5bb8, 0xffffff, F::VerticalTricolour, 0x009246, 0xffffff, 0xce2b37),
		Team("Kazakhstan", 0x00afca, 0xfec50c, P::Plain, 0x00afca, 0x00afca, 0xfec50c, F::Disc, 0x00afca, 0xfec50c, 0x00afca),
		Team("Paraguay", 0xd52b1e, 0xffffff, P::Stripes, 0x0038a8, 0x0038a8, 0x0038a8, F::HorizontalTricolour, 0xd52b1e, 0xffffff, 0x0038a8),
		Team("Ukraine", 0xffd500, 0x005bbb, P::Plain, 0x005bbb, 0xffd500, 0x005bbb, F::Bicolour, 0x005bbb, 0xffd500, 0x005bbb),
		Team("Croatia", 0xffffff, 0xd52b1e, P::Halves, 0xffffff, 0x1c3f94, 0x1c3f94, F::HorizontalTricolour, 0xd52b1e, 0xffffff, 0x1c3f94),
		Team("Japan", 0x1b2f7a, 0x4a78c9, P::Plain, 0xffffff, 0x1b2f7a, 0xffffff, F::Disc, 0xffffff, 0xbc002d, 0xffffff),
		Team("Thailand", 0x0b3a8c, 0xd52b1e, P::Band, 0x0b3a8c, 0x0b3a8c, 0xffffff, F::HorizontalTricolour, 0xa51931, 0xf4f5f8, 0x2d2a4a),
		Team("Egypt", 0xc8102e, 0x17181c, P::Plain, 0xffffff, 0x17181c, 0xffffff, F::HorizontalTricolour, 0xce1126, 0xffffff, 0x17181c),
		Team("Morocco", 0xc1272d, 0x006233, P::Plain, 0x006233, 0xc1272d, 0xffffff, F::Disc, 0xc1272d, 0x006233, 0xc1272d),
		Team("Azerbaijan", 0x00b5e2, 0xef3340, P::Band, 0x00b5e2, 0x00b5e2, 0xffffff, F::HorizontalTricolour, 0x00b5e2, 0xef3340, 0x509e2f),
		Team("Serbia", 0xc6363c, 0x0c4076, P::Plain, 0x0c4076, 0xffffff, 0xffffff, F::HorizontalTricolour, 0xc6363c, 0x0c4076, 0xffffff),
		Team("Slovakia", 0xffffff, 0x0b4ea2, P::Band, 0x0b4ea2, 0xee1c25, 0x0b4ea2, F::HorizontalTricolour, 0xffffff, 0x0b4ea2, 0xee1c25),
		Team("Czechia", 0xd7141a, 0x11457e, P::Plain, 0xffffff, 0x11457e, 0xffffff, F::Diagonal, 0xffffff, 0xd7141a, 0x11457e),
		Team("Vietnam", 0xda251d, 0xffff00, P::Plain, 0xda251d, 0xda251d, 0xffff00, F::Disc, 0xda251d, 0xffff00, 0xda251d),
		Team("Colombia", 0xfcd116, 0x003893, P::Plain, 0x003893, 0xce1126, 0x003893, F::HorizontalTricolour, 0xfcd116, 0x003893, 0xce1126),
		Team("Guatemala", 0xffffff, 0x4997d0, P::Sash, 0x4997d0, 0xffffff, 0x4997d0, F::VerticalTricolour, 0x4997d0, 0xffffff, 0x4997d0),
		Team("Costa Rica", 0xce1126, 0x002b7f, P::Plain, 0x002b7f, 0xffffff, 0xffffff, F::HorizontalTricolour, 0x002b7f, 0xce1126, 0x002b7f),
		Team("Panama", 0xd21034, 0x005293, P::Halves, 0x005293, 0xd21034, 0xffffff, F::Cross, 0xffffff, 0xd21034, 0x005293),
		Team("Australia", 0xffcd00, 0x00843d, P::Hoops, 0x00843d, 0xffcd00, 0x00843d, F::Saltire, 0x00247d, 0xffffff, 0xcf142b),
		Team("France", 0x1b2a6b, 0xffffff, P::Plain, 0xffffff, 0xc8102e, 0xffffff, F::VerticalTricolour, 0x0055a4, 0xffffff, 0xef4135),
		Team("Finland", 0xffffff, 0x003580, P::Band, 0x003580, 0xffffff, 0x003580, F::NordicCross, 0xffffff, 0x003580, 0xffffff),
		Team("Poland", 0xffffff, 0xdc143c, P::Halves, 0xdc143c, 0xffffff, 0xdc143c, F::Bicolour, 0xffffff, 0xdc143c, 0xffffff),
		Team("Netherlands", 0xff6c00, 0x21468b, P::Plain, 0xffffff, 0xff6c00, 0x21468b, F::HorizontalTricolour, 0xae1c28, 0xffffff, 0x21468b),
		Team("Belgium", 0xd7141a, 0x17181c, P::Sash, 0x17181c, 0xd7141a, 0xfdda24, F::VerticalTricolour, 0x17181c, 0xfdda24, 0xef3340),
		Team("Angola", 0xce1126, 0x17181c, P::Halves, 0x17181c, 0xce1126, 0xffcb00, F::Bicolour, 0xce1126, 0x17181c, 0xffcb00),
		Team("Mozambique", 0x009a44, 0xfce100, P::Hoops, 0xd21034, 0x009a44, 0xffffff, F::Diagonal, 0x009a44, 0xfce100, 0xd21034),
	};
	return teams;
}

// These indices are separate from those of the teams: 3 is Sunburst here but Portugal in Teams. As
// there, the row count has to match the array's size.
const std::array<KitLook, kSelectableKitCount> &SelectableKits() {
	static const std::array<KitLook, kSelectableKitCount> kits = {
		Kit("Classic Red", 0xd22f27, 0xf4f4f0, P::Plain, 0xf4f4f0, 0xd22f27, 0xf4f4f0),
		Kit("Crimson Hoops", 0xb3192b, 0xf4f4f0, P::Hoops, 0x17181c, 0xb3192b, 0xf4f4f0),
		Kit("Emerald Stripes", 0x0f8a4c, 0xf4f4f0, P::Stripes, 0xf4f4f0, 0x0f8a4c, 0x17181c),
		Kit("Sunburst", 0xf6b21b, 0xe2531d, P::Sash, 0x2b2b33, 0xf6b21b, 0x2b2b33),
		Kit("Midnight", 0x1c1f33, 0x6a7bd8, P::Band, 0x1c1f33, 0x1c1f33, 0xf4f4f0),
		Kit("Royal Halves", 0x5b2c8f, 0xf4f4f0, P::Halves, 0x5b2c8f, 0xf4f4f0, 0xf6b21b),
		Kit("Ice", 0xdff3fb, 0x4db8e8, P::Stripes, 0x4db8e8, 0xdff3fb, 0x1c3f94),
		Kit("Lava", 0x2a2a2e, 0xff5a1f, P::Hoops, 0x2a2a2e, 0xff5a1f, 0xff5a1f),
		Kit("Lime Sash", 0xf4f4f0, 0x8ccf2d, P::Sash, 0x8ccf2d, 0xf4f4f0, 0x2b2b33),
		Kit("Gold Edition", 0xc9a227, 0x17181c, P::Band, 0x17181c, 0xc9a227, 0x17181c),
	};
	return kits;
}

const std::array<BallLook, kBallCount> &Balls() {
	using B = BallPattern;
	// The braces fill the members of BallLook in the order they are declared: name, three colours,
	// pattern. Reordering those members would mix up the colours without an error.
	static const std::array<BallLook, kBallCount> balls = {
		BallLook{ "Classic", kWhite, kBlack, Rgb(0x2b2b33), B::Classic },
		BallLook{ "Court Pro", Rgb(0xf6e94a), Rgb(0x1d4fa8), Rgb(0xd33a2c), B::Swirl },
		BallLook{ "Tricolore", kWhite, Rgb(0x0f8a4c), Rgb(0xc8102e), B::Stripes },
		BallLook{ "Night Glow", Rgb(0x1c1f33), Rgb(0x8ff25a), Rgb(0x8ff25a), B::Classic },
		BallLook{ "Fireball", Rgb(0xff7a1a), Rgb(0xffd23a), Rgb(0x8a1a12), B::Swirl },
		BallLook{ "Half Moon", kWhite, Rgb(0x3a4a8f), Rgb(0xf6b21b), B::Halves },
		BallLook{ "Starfield", Rgb(0x1d4fa8), kWhite, Rgb(0xf6b21b), B::Stars },
		BallLook{ "Checker", kWhite, Rgb(0xd33a2c), Rgb(0x17181c), B::Quarters },
		BallLook{ "Mint", Rgb(0xdff7ea), Rgb(0x1fa37a), Rgb(0x17181c), B::Stripes },
		BallLook{ "Royal Gold", Rgb(0xc9a227), Rgb(0x5b2c8f), kWhite, B::Classic },
	};
	return balls;
}

// Built on the first call, after which callers share the one kit by reference.
const KitLook &RefereeKit() {
	static const KitLook k = Kit("Referee", 0x1a1b1f, 0x3a3c44, P::Plain, 0x1a1b1f, 0x1a1b1f, 0xf4f4f0);
	return k;
}

// Side 0 gets the green shirt and every other value, negative ones included, the orange one, so
// keepers on sides 0 and 1 can be told apart.
const KitLook &KeeperKit(int side) {
	static const KitLook user = Kit("Keeper", 0x35c46b, 0x1d6e3c, P::Band, 0x1d6e3c, 0x35c46b, 0x17181c);
	static const KitLook other = Kit("Keeper", 0xf08a24, 0x2b2b33, P::Band, 0x2b2b33, 0xf08a24, 0x17181c);
	return side == 0 ? user : other;
}

// The same seed always gives the same body, with nothing stored. Multiplying spreads neighbouring
// seeds apart, and each feature reads the product from a different bit upwards so that they do not
// simply change together. Seed 0 gives the first skin, the first hair and length 0; seed 1 gives
// skin 1, hair 3 and length 1.
BodyLook BodyFor(int seed) {
	static const Vec4 skins[] = { Rgb(0xf1c6a6), Rgb(0xe0ac85), Rgb(0xc68a62), Rgb(0x9a6644), Rgb(0x6e4630), Rgb(0xd8a07a) };
	static const Vec4 hairs[] = { Rgb(0x1b1410), Rgb(0x3b2616), Rgb(0x6b4423), Rgb(0xc8a05a), Rgb(0x2a2a2a), Rgb(0x8a3b1c) };
	// Converting to unsigned first makes the multiplication wrap around, where a signed overflow
	// would be undefined; negative seeds work as well.
	const unsigned s = static_cast<unsigned>(seed) * 2654435761u;
	BodyLook b;
	// The 6 here and in the next line must match the lengths of the two arrays: a larger number
	// would read past the end, a smaller one would leave colours unused.
	b.skin = skins[(s >> 8) % 6];
	b.hair = hairs[(s >> 16) % 6];
	// The remainder is 0 to 3, so the length is 0, 1/3, 2/3 or 1.
	b.hairLength = static_cast<float>((s >> 4) % 4) / 3.0f;
	return b;
}

// The body depends on bodySeed alone, not on the kit or number, so a figure dressed again with the
// same seed in another kit keeps its skin and hair. Each figure gets a shadow of the same radius.
FigureRenderer &DressFigure(GameObject &figure, const KitLook &kit, int number, int bodySeed) {
	FigureRenderer &r = figure.AddComponent<FigureRenderer>(kit, BodyFor(bodySeed), number);
	figure.AddComponent<BlobShadow>().radius = 0.55f;
	return r;
}

// An index out of range is no error but gives the first entry, so Team(-1) is Brazil. Callers
// always get a valid reference and cannot tell a bad index from 0.
const TeamLook &Team(int index) { return Teams()[index >= 0 && index < kTeamCount ? index : 0]; }
const KitLook &SelectableKit(int index) { return SelectableKits()[index >= 0 && index < kSelectableKitCount ? index : 0]; }
const BallLook &Ball(int index) { return Balls()[index >= 0 && index < kBallCount ? index : 0]; }

namespace {
// The number after `prefix` when the whole name is prefix + digits and the number is below `count`.
int IndexAfter(std::string_view name, std::string_view prefix, int count) {
	if (!name.starts_with(prefix)) {
		return -1;
	}
	// Stays -1 if the parse fails, as from_chars leaves the value alone then.
	int index = -1;
	const std::string_view digits = name.substr(prefix.size());
	const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
	// from_chars stops at the first character that does not fit, so the end has to be checked to
	// turn down "flag/3x". It also reads a minus sign, hence the test against 0. A bare "flag/"
	// fails with an error, while "flag/03" is read as 3.
	return error == std::errc() && end == digits.data() + digits.size() && index >= 0 && index < count ? index : -1;
}
}

void InstallGameSprites() {
	// The lambda captures nothing and uses only static tables, so it can be kept and called at any
	// later time.
	SpriteLibrary::SetProvider([](std::string_view name) -> std::shared_ptr<Texture> {
		// IndexAfter has already checked the range, so the table can be indexed directly. On -1
		// the name falls through to the next prefix.
		if (const int team = IndexAfter(name, "flag/", kTeamCount); team >= 0) {
			return FlagTexture(Teams()[team].flag);
		}
		if (const int step = IndexAfter(name, "meter_", kMeterSteps); step >= 0) {
			return PowerMeterTexture(step, kMeterSteps);
		}
		// Neither prefix matched, or the number was out of range: there is no picture under this
		// name.
		return nullptr;
	});
}

} // namespace engine::looks
