#pragma once
// KeyframeCurve: a value over time given by keys, for tuning data such as a slide over a dive or
// a range over a distance.
//
// Between two keys the value runs linearly, or along a smooth step when the curve is smooth;
// before the first key and after the last it holds the end key's value. An empty curve is 0.

#include <initializer_list>
#include <vector>

namespace engine {

class KeyframeCurve {
public:
	struct Key {
		float			time;
		float			value;
	};

						KeyframeCurve() = default;
						KeyframeCurve(std::initializer_list<Key> keys, bool smooth = false);

	// Keys are kept in time order.
	void				AddKey(float time, float value);
	const std::vector<Key> &Keys() const { return keys; }
	bool				smooth = false;

	float				Evaluate(float time) const;

	static KeyframeCurve Linear(float fromTime, float fromValue, float toTime, float toValue);
	static KeyframeCurve Constant(float value) { return KeyframeCurve({ { 0.0f, value } }); }

private:
	std::vector<Key>	keys;
};

} // namespace engine
