/*
 * Holds the fixed tables of teams, kits and balls, and the lookups that read them by index. Each
 * table is built on the first call of its function and then lives until the program ends, so the
 * references handed out stay valid. A team's index is its identity: the kit, the name and the
 * flag's sprite name are all found by it. OpponentKit is the one place where a kit is made up on
 * request, when the team's own shirt is too like the user's.
 */
#include "looks/TeamTable.h"

#include "engine/render/Color.h"

#include <glm/geometric.hpp>

#include <cctype>
#include <cmath>

namespace looks {

using looks::BallLook;
using looks::FlagLook;
using looks::KitLook;
using engine::Rgb;

namespace {

using P = looks::ShirtPattern;
using F = looks::FlagDesign;

constexpr engine::Vec4 kWhite = Rgb(0xf4f4f0);
constexpr engine::Vec4 kBlack = Rgb(0x17181c);

// The colours are plain 0xRRGGBB numbers in a row, so the compiler cannot notice two of them
// swapped; the order is shirt, second colour, then after the pattern shorts, socks and number.
// Boots are the same black for every kit made here.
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

// The team's name doubles as its kit's name. Of the three flag colours, c0 is the background that
// the design is painted over with c1 and c2.
TeamLook MakeTeam(const char *name, uint32_t shirt, uint32_t second, P pattern, uint32_t shorts, uint32_t socks,
				  uint32_t number, F design, uint32_t c0, uint32_t c1, uint32_t c2) {
	return TeamLook{ name, Kit(name, shirt, second, pattern, shorts, socks, number),
					 FlagLook{ design, { Rgb(c0), Rgb(c1), Rgb(c2) } } };
}

} // namespace

const std::array<TeamLook, kTeamCount> &Teams() {
	// The position of a row is the team's number, which also ends up in its sprite name, so
	// inserting or reordering rows changes what a number kept elsewhere means. A row too many does
	// not compile, but a row too few does: the array would be filled up with an empty team.
	static const std::array<TeamLook, kTeamCount> teams = {
		MakeTeam("Brazil", 0xf7d117, 0x1a8f3c, P::Plain, 0x1f47a8, 0xffffff, 0x1f47a8, F::Disc, 0x1a8f3c, 0xf7d117, 0x1f47a8),
		MakeTeam("Spain", 0xc8102e, 0xf1bf00, P::Plain, 0x1b2a6b, 0x1b2a6b, 0xf1bf00, F::HorizontalTricolour, 0xc8102e, 0xf1bf00, 0xc8102e),
		MakeTeam("Argentina", 0x75aadb, 0xffffff, P::Stripes, 0x17181c, 0xffffff, 0x17181c, F::HorizontalTricolour, 0x75aadb, 0xffffff, 0x75aadb),
		MakeTeam("Portugal", 0xa6192e, 0x0b6b3a, P::Plain, 0x0b6b3a, 0xa6192e, 0xf1bf00, F::Bicolour, 0x0b6b3a, 0xd52b1e, 0xf1bf00),
		MakeTeam("Russia", 0xffffff, 0xd52b1e, P::Band, 0x1c3f94, 0xffffff, 0x1c3f94, F::HorizontalTricolour, 0xffffff, 0x1c3f94, 0xd52b1e),
		MakeTeam("Iran", 0xffffff, 0x239f40, P::Band, 0xffffff, 0xffffff, 0xda0000, F::HorizontalTricolour, 0x239f40, 0xffffff, 0xda0000),
		MakeTeam("Italy", 0x1c5bb8, 0xffffff, P::Plain, 0xffffff, 0x1c5bb8, 0xffffff, F::VerticalTricolour, 0x009246, 0xffffff, 0xce2b37),
		MakeTeam("Kazakhstan", 0x00afca, 0xfec50c, P::Plain, 0x00afca, 0x00afca, 0xfec50c, F::Disc, 0x00afca, 0xfec50c, 0x00afca),
		MakeTeam("Paraguay", 0xd52b1e, 0xffffff, P::Stripes, 0x0038a8, 0x0038a8, 0x0038a8, F::HorizontalTricolour, 0xd52b1e, 0xffffff, 0x0038a8),
		MakeTeam("Ukraine", 0xffd500, 0x005bbb, P::Plain, 0x005bbb, 0xffd500, 0x005bbb, F::Bicolour, 0x005bbb, 0xffd500, 0x005bbb),
		MakeTeam("Croatia", 0xffffff, 0xd52b1e, P::Halves, 0xffffff, 0x1c3f94, 0x1c3f94, F::HorizontalTricolour, 0xd52b1e, 0xffffff, 0x1c3f94),
		MakeTeam("Japan", 0x1b2f7a, 0x4a78c9, P::Plain, 0xffffff, 0x1b2f7a, 0xffffff, F::Disc, 0xffffff, 0xbc002d, 0xffffff),
		MakeTeam("Thailand", 0x0b3a8c, 0xd52b1e, P::Band, 0x0b3a8c, 0x0b3a8c, 0xffffff, F::HorizontalTricolour, 0xa51931, 0xf4f5f8, 0x2d2a4a),
		MakeTeam("Egypt", 0xc8102e, 0x17181c, P::Plain, 0xffffff, 0x17181c, 0xffffff, F::HorizontalTricolour, 0xce1126, 0xffffff, 0x17181c),
		MakeTeam("Morocco", 0xc1272d, 0x006233, P::Plain, 0x006233, 0xc1272d, 0xffffff, F::Disc, 0xc1272d, 0x006233, 0xc1272d),
		MakeTeam("Azerbaijan", 0x00b5e2, 0xef3340, P::Band, 0x00b5e2, 0x00b5e2, 0xffffff, F::HorizontalTricolour, 0x00b5e2, 0xef3340, 0x509e2f),
		MakeTeam("Serbia", 0xc6363c, 0x0c4076, P::Plain, 0x0c4076, 0xffffff, 0xffffff, F::HorizontalTricolour, 0xc6363c, 0x0c4076, 0xffffff),
		MakeTeam("Slovakia", 0xffffff, 0x0b4ea2, P::Band, 0x0b4ea2, 0xee1c25, 0x0b4ea2, F::HorizontalTricolour, 0xffffff, 0x0b4ea2, 0xee1c25),
		MakeTeam("Czechia", 0xd7141a, 0x11457e, P::Plain, 0xffffff, 0x11457e, 0xffffff, F::Diagonal, 0xffffff, 0xd7141a, 0x11457e),
		MakeTeam("Vietnam", 0xda251d, 0xffff00, P::Plain, 0xda251d, 0xda251d, 0xffff00, F::Disc, 0xda251d, 0xffff00, 0xda251d),
		MakeTeam("Colombia", 0xfcd116, 0x003893, P::Plain, 0x003893, 0xce1126, 0x003893, F::HorizontalTricolour, 0xfcd116, 0x003893, 0xce1126),
		MakeTeam("Guatemala", 0xffffff, 0x4997d0, P::Sash, 0x4997d0, 0xffffff, 0x4997d0, F::VerticalTricolour, 0x4997d0, 0xffffff, 0x4997d0),
		MakeTeam("Costa Rica", 0xce1126, 0x002b7f, P::Plain, 0x002b7f, 0xffffff, 0xffffff, F::HorizontalTricolour, 0x002b7f, 0xce1126, 0x002b7f),
		MakeTeam("Panama", 0xd21034, 0x005293, P::Halves, 0x005293, 0xd21034, 0xffffff, F::Cross, 0xffffff, 0xd21034, 0x005293),
		MakeTeam("Australia", 0xffcd00, 0x00843d, P::Hoops, 0x00843d, 0xffcd00, 0x00843d, F::Saltire, 0x00247d, 0xffffff, 0xcf142b),
		MakeTeam("France", 0x1b2a6b, 0xffffff, P::Plain, 0xffffff, 0xc8102e, 0xffffff, F::VerticalTricolour, 0x0055a4, 0xffffff, 0xef4135),
		MakeTeam("Finland", 0xffffff, 0x003580, P::Band, 0x003580, 0xffffff, 0x003580, F::NordicCross, 0xffffff, 0x003580, 0xffffff),
		MakeTeam("Poland", 0xffffff, 0xdc143c, P::Halves, 0xdc143c, 0xffffff, 0xdc143c, F::Bicolour, 0xffffff, 0xdc143c, 0xffffff),
		MakeTeam("Netherlands", 0xff6c00, 0x21468b, P::Plain, 0xffffff, 0xff6c00, 0x21468b, F::HorizontalTricolour, 0xae1c28, 0xffffff, 0x21468b),
		MakeTeam("Belgium", 0xd7141a, 0x17181c, P::Sash, 0x17181c, 0xd7141a, 0xfdda24, F::VerticalTricolour, 0x17181c, 0xfdda24, 0xef3340),
		MakeTeam("Angola", 0xce1126, 0x17181c, P::Halves, 0x17181c, 0xce1126, 0xffcb00, F::Bicolour, 0xce1126, 0x17181c, 0xffcb00),
		MakeTeam("Mozambique", 0x009a44, 0xfce100, P::Hoops, 0xd21034, 0x009a44, 0xffffff, F::Diagonal, 0x009a44, 0xfce100, 0xd21034),
	};
	return teams;
}

const std::array<KitLook, kSelectableKitCount> &SelectableKits() {
	// SelectableKit finds a kit by its position here, and row 0 is also what it returns for a
	// number out of range.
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
	using B = looks::BallPattern;
	// The colours are base, panels and accent, and the pattern decides where each one goes. In the
	// Classic pattern the accent is only a faint tint round the patches, so Night Glow can use the
	// same green for both.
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

const KitLook &RefereeKit() {
	static const KitLook k = Kit("Referee", 0x1a1b1f, 0x3a3c44, P::Plain, 0x1a1b1f, 0x1a1b1f, 0xf4f4f0);
	return k;
}

const KitLook &KeeperKit(int side) {
	static const KitLook user = Kit("Keeper", 0x35c46b, 0x1d6e3c, P::Band, 0x1d6e3c, 0x35c46b, 0x17181c);
	static const KitLook other = Kit("Keeper", 0xf08a24, 0x2b2b33, P::Band, 0x2b2b33, 0xf08a24, 0x17181c);
	// Side 0 gets the green kit and any other value the orange one. Both are references to
	// statics, so callers may keep them.
	return side == 0 ? user : other;
}

// Two shirts read as one team when their colours are close, and, for a player who cannot tell
// red from green (or blue from yellow), when they are about as light as each other whatever their
// hue: lightness is what every eye sees.
bool KitsClash(const KitLook &a, const KitLook &b) {
	constexpr float kClose = 0.45f;		// RGB distance below which two shirts read as one team
	constexpr float kLightness = 0.2f;	// luma difference below which they do for colour-blind eyes
	// Either test alone is enough for a clash, and swapping a and b changes nothing. Only the main
	// shirt colours count, not the pattern or the second colour: Spain and Egypt share the shirt
	// 0xc8102e, so their distance is 0 and they clash although their trims differ.
	return glm::length(engine::Vec3(a.shirt) - engine::Vec3(b.shirt)) < kClose ||
		   std::abs(engine::Luma(a.shirt) - engine::Luma(b.shirt)) < kLightness;
}

// Returns a copy, so the table's kit is never altered. A team number out of range is treated as
// team 0, because Team falls back to it.
KitLook OpponentKit(int team, const KitLook &userKit) {
	const KitLook &own = Team(team).kit;
	if (!KitsClash(own, userKit)) {
		return own;
	}
	// White or black, whichever is further from the user's shirt in lightness: at least half the range.
	const engine::Vec4 plain = engine::Luma(userKit.shirt) > 0.5f ? kBlack : kWhite;
	// Starts from the team's own kit so that what is not set below, such as the boots, carries
	// over. If the user wears Egypt's red, Spain comes out as "Spain change": white shirt and
	// shorts, a red band, red socks and a red number. The result needs no second KitsClash, as
	// plain white or black differs from the user's shirt by far more than both limits.
	KitLook change = own;
	change.name = own.name + " change";
	change.shirt = plain;
	change.shirtSecond = own.shirt;
	change.pattern = P::Band;
	change.shorts = plain;
	change.socks = own.shirt;
	change.number = own.shirt;
	return change;
}

namespace {

// For the lookups that answer a bad number with an empty text instead of falling back to row 0.
bool Valid(int team) { return team >= 0 && team < kTeamCount; }

// Clamps nothing: an index below 0 or past the end gives row 0, so -1 and 99 both return the first
// entry. The table must have at least one row, and it must outlive the call because a reference
// into it is returned.
template <typename Table>
const typename Table::value_type &Entry(const Table &table, int index) {
	return table[index >= 0 && index < static_cast<int>(table.size()) ? index : 0];
}

} // namespace

// These three never fail, so a caller that has to tell a bad number from team 0 must check it
// first or use TeamName, which is empty in that case.
const TeamLook &Team(int team) { return Entry(Teams(), team); }
const KitLook &SelectableKit(int kit) { return Entry(SelectableKits(), kit); }
const BallLook &Ball(int ball) { return Entry(Balls(), ball); }

// An empty view means there is no such team. Otherwise the view points at text that lasts as long
// as the program.
std::string_view TeamName(int team) { return Valid(team) ? Teams()[team].name : std::string_view(); }

// Makes a lookup key from a team's name: "Costa Rica" becomes "team.costa_rica". An empty name
// gives just "team.". Renaming a team in the table therefore changes its key as well.
std::string TeamNameKey(std::string_view name) {
	std::string key = "team.";
	for (const char c : name) {
		// The cast to unsigned char is needed because tolower is undefined for negative values,
		// which a plain char can hold for bytes above 127.
		key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	}
	return key;
}

// The prefix and the plain decimal number must match what InstallGameSprites takes apart; team 22
// gives "flag/22". A bad number gives an empty string, not the flag of team 0.
std::string FlagSprite(int team) { return Valid(team) ? "flag/" + std::to_string(team) : std::string(); }

// Copies the names in table order, so entry i here belongs to the same team as entry i of
// FlagSprites; a list that shows both relies on that.
std::vector<std::string> TeamNames() {
	std::vector<std::string> names;
	for (const TeamLook &t : Teams()) {
		names.emplace_back(t.name);
	}
	return names;
}

std::vector<std::string> FlagSprites() {
	std::vector<std::string> sprites;
	for (int i = 0; i < kTeamCount; ++i) {
		// i stays within the table, so no entry is empty.
		sprites.push_back(FlagSprite(i));
	}
	return sprites;
}

} // namespace looks
