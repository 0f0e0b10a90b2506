#pragma once
// Ease: the standard easing curves, by enumeration or by name, mapping 0..1 to 0..1.
//
// The curves are tweeny's (Robert Penner's equations); every curve gives exactly 0 at t <= 0 and
// exactly 1 at t >= 1. Back and elastic overshoot in between.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
	Linear,
	InQuad, OutQuad, InOutQuad,
	InCubic, OutCubic, InOutCubic,
	InQuart, OutQuart, InOutQuart,
	InQuint, OutQuint, InOutQuint,
	InSine, OutSine, InOutSine,
	InExpo, OutExpo, InOutExpo,
	InCirc, OutCirc, InOutCirc,
	InBack, OutBack, InOutBack,
	InElastic, OutElastic, InOutElastic,
	InBounce, OutBounce, InOutBounce,
	Count
};

// The default easing of tweens that name none.
constexpr Ease			kDefaultEase = Ease::OutQuad;

float					Evaluate(Ease ease, float t);
// "InOutBounce" style names.
std::string_view		EaseName(Ease ease);
// Case-insensitive; accepts "linear", "inOutBounce", "easeInOutBounce", "ease_in_out_bounce",
// "in-out bounce", and the long family names ("quadratic", "sinusoidal", "exponential",
// "circular", "quartic", "quintic").
std::optional<Ease>		EaseFromName(std::string_view name);

} // namespace engine
