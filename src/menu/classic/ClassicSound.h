#pragma once
// ClassicSound: the classic menu's own sound switch ("sound" 1 on, else off). While a scene of the
// classic menu is up its choice sets the output volume; when the scene goes the volume it found is
// given back, so the switch never silences the rest of the game, whose levels are its own.

#include "engine/core/Component.h"

namespace menu::classic {

class ClassicSound : public engine::Component {
public:
	static bool				StoredOn();
	// Stores the choice (and commits it) and applies it at once.
	void					Set(bool on);

protected:
	void					Awake() override;
	void					OnDestroy() override;

private:
	void					Apply(bool on);

	float					volumeFound = 1.0f;
};

} // namespace menu::classic
