#pragma once
// BannerControl: turns a pitch-side board on from one sponsor's panel to the next: each panel
// stays `stayTime` seconds (counted once a second, the first count at once), then the next scrolls
// in over 2.5 s; after the last panel the texture's repeat brings the first back and it starts over.

#include "engine/core/Component.h"
#include "looks/Arena.h"

#include <memory>

namespace engine {
class Material;
}

namespace looks {

// Scrolls one board material through its panels on the game clock.
class BannerControl : public engine::Component {
public:
	static constexpr float	kScrollSpeed = 0.1f;	// texture heights a second: a quarter in 2.5 s

	std::shared_ptr<engine::Material> material;		// scene: the boards' material
	float					stayTime = 10.0f;		// below 0.1 means the default, 10
	float					waitPeriod = 0.0f;		// before the first count
	int						panels = 4;				// scene: panels stacked in the texture
	float					currentTime = 0.0f;
	int						currentPart = 1;
	float					currentOffset = 0.0f;

protected:
	void					Start() override;
	void					Update() override;

private:
	enum class Phase { Waiting, Counting, Scrolling };

	void					Count();
	void					Scrolled();

	Phase					phase = Phase::Waiting;
	float					due = 0.0f;				// game time of the next count
};

// Groundchange: the court's surface drawn at random from the hall's colour schemes at a match's
// start, and kept for its second half.
class Groundchange : public engine::Component {
public:
	std::shared_ptr<engine::Material> ground_m;		// scene: the court's material
	CourtLayout				layout;					// scene: the court it paints
	int						schemes = CourtLayout::kSchemeCount;

	int						Chosen() const { return chosen; }

protected:
	void					Start() override;

private:
	int						chosen = -1;
};

} // namespace looks
