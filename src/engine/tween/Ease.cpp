/*
 * Evaluates easing curves through a table of function pointers and converts curves to names and
 * back. kCurves and kNames are both indexed by the Ease value, so a new curve must take the same
 * position in the enumeration and in both arrays. EaseFromName runs the caller's spelling and the
 * entries of kNames through the same Parse and compares the reduced forms. The tables are
 * constant, so calls do not affect one another.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

using Curve = float (*)(float);

// Fixes the start at 0 and the end at 1, which gives tweeny's templates the one-argument signature
// that kCurves stores.
template <typename E>
float Run(float t) {
	return E::template run<float>(t, 0.0f, 1.0f);
}

using tweeny::easing;

// In the enumeration's order.
constexpr std::array<Curve, static_cast<size_t>(Ease::Count)> kCurves = {
	Run<easing::linearEasing>,
	Run<easing::quadraticInEasing>, Run<easing::quadraticOutEasing>, Run<easing::quadraticInOutEasing>,
	Run<easing::cubicInEasing>, Run<easing::cubicOutEasing>, Run<easing::cubicInOutEasing>,
	Run<easing::quarticInEasing>, Run<easing::quarticOutEasing>, Run<easing::quarticInOutEasing>,
	Run<easing::quinticInEasing>, Run<easing::quinticOutEasing>, Run<easing::quinticInOutEasing>,
	Run<easing::sinusoidalInEasing>, Run<easing::sinusoidalOutEasing>, Run<easing::sinusoidalInOutEasing>,
	Run<easing::exponentialInEasing>, Run<easing::exponentialOutEasing>, Run<easing::exponentialInOutEasing>,
	Run<easing::circularInEasing>, Run<easing::circularOutEasing>, Run<easing::circularInOutEasing>,
	Run<easing::backInEasing>, Run<easing::backOutEasing>, Run<easing::backInOutEasing>,
	Run<easing::elasticInEasing>, Run<easing::elasticOutEasing>, Run<easing::elasticInOutEasing>,
	Run<easing::bounceInEasing>, Run<easing::bounceOutEasing>, Run<easing::bounceInOutEasing>,
};

// The array size comes from Ease::Count, so one name too many fails to compile, but one too few
// compiles and leaves an empty last name.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> kNames = {
	"Linear",
	"InQuad", "OutQuad", "InOutQuad",
	"InCubic", "OutCubic", "InOutCubic",
	"InQuart", "OutQuart", "InOutQuart",
	"InQuint", "OutQuint", "InOutQuint",
	"InSine", "OutSine", "InOutSine",
	"InExpo", "OutExpo", "InOutExpo",
	"InCirc", "OutCirc", "InOutCirc",
	"InBack", "OutBack", "InOutBack",
	"InElastic", "OutElastic", "InOutElastic",
	"InBounce", "OutBounce", "InOutBounce",
};

// A name reduced to its family and direction ("inout" "bounce"), whatever the spelling:
// "easeInOutBounce", "in-out bounce", "bounceInOut", "quadraticOut".
struct Parsed {
	std::string			direction;
	std::string			family;
};

// Keeps only the letters, in lower case, then cuts out the family and takes what is left as the
// direction. "in-out bounce" becomes "inoutbounce"; removing "bounce" leaves "inout". Since the
// family may stand anywhere, "bounceInOut" gives the same result.
std::optional<Parsed> Parse(std::string_view name) {
	std::string s;
	for (char c : name) {
		if (std::isalpha(static_cast<unsigned char>(c))) {
			s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
		}
	}
	if (s.starts_with("ease")) {
		s.erase(0, 4);
	}
	// Longest spellings first, so "quadratic" is not read as "quad" + "ratic".
	static const std::pair<std::string_view, std::string_view> kFamilies[] = {
		{ "quadratic", "quad" }, { "quartic", "quart" }, { "quintic", "quint" }, { "sinusoidal", "sine" },
		{ "exponential", "expo" }, { "circular", "circ" }, { "elastic", "elastic" }, { "bounce", "bounce" },
		{ "linear", "linear" }, { "cubic", "cubic" }, { "quad", "quad" }, { "quart", "quart" },
		{ "quint", "quint" }, { "sine", "sine" }, { "expo", "expo" }, { "circ", "circ" }, { "back", "back" },
	};
	for (const auto &[spelling, family] : kFamilies) {
		if (const size_t at = s.find(spelling); at != std::string::npos) {
			std::string direction = s;
			direction.erase(at, spelling.size());
			if (direction == "outin") {
				return std::nullopt;
			}
			// An empty direction is accepted for "linear". A bare "bounce" also parses, but
			// EaseFromName then finds no match, because every name except Linear carries a
			// direction.
			if (direction == "" || direction == "in" || direction == "out" || direction == "inout") {
				return Parsed{ direction, std::string(family) };
			}
			return std::nullopt;
		}
	}
	return std::nullopt;
}

} // namespace

float Evaluate(Ease ease, float t) {
	if (!(t > 0.0f)) {			// also NaN
		return 0.0f;
	}
	if (t >= 1.0f) {
		return 1.0f;
	}
	const size_t i = static_cast<size_t>(ease);
	// A value outside the enumeration, or Count itself, moves linearly instead of reading past the
	// table.
	return i < kCurves.size() ? kCurves[i](t) : t;
}

std::string_view EaseName(Ease ease) {
	const size_t i = static_cast<size_t>(ease);
	return i < kNames.size() ? kNames[i] : "Linear";
}

// The position in kNames is cast straight to Ease, so this depends on the shared order.
std::optional<Ease> EaseFromName(std::string_view name) {
	const std::optional<Parsed> wanted = Parse(name);
	if (!wanted) {
		return std::nullopt;
	}
	for (size_t i = 0; i < kNames.size(); ++i) {
		const std::optional<Parsed> candidate = Parse(kNames[i]);
		if (candidate && candidate->family == wanted->family && candidate->direction == wanted->direction) {
			return static_cast<Ease>(i);
		}
	}
	return std::nullopt;
}

} // namespace engine
