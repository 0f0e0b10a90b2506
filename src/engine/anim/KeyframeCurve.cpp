/*
 * Keeps keys sorted as they are added, so that evaluation finds the two around a time by binary
 * search and blends their values.
 */
#include "engine/anim/KeyframeCurve.h"

#include <algorithm>

namespace engine {

KeyframeCurve::KeyframeCurve(std::initializer_list<Key> list, bool smooth) : smooth(smooth) {
	for (const Key &k : list) {
		AddKey(k.time, k.value);
	}
}

void KeyframeCurve::AddKey(float time, float value) {
	// A key goes in after those of equal time, so two inner keys at time 1 make a step there.
	const auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key &k) { return t < k.time; });
	keys.insert(at, Key{ time, value });
}

KeyframeCurve KeyframeCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
	return KeyframeCurve({ { fromTime, fromValue }, { toTime, toValue } });
}

float KeyframeCurve::Evaluate(float time) const {
	if (keys.empty()) {
		return 0.0f;
	}
	if (!(time > keys.front().time)) {		// also a NaN time: the first key
		return keys.front().value;
	}
	if (time >= keys.back().time) {
		return keys.back().value;
	}
	// The end checks leave a key on both sides; b.time is above time and a.time is not, so the
	// divisor is above zero.
	const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key &k) { return t < k.time; });
	const Key &b = *next;
	const Key &a = *(next - 1);
	float u = (time - a.time) / (b.time - a.time);
	if (smooth) {
		u = u * u * (3.0f - 2.0f * u);
	}
	return a.value + (b.value - a.value) * u;
}

} // namespace engine
