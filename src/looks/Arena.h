#pragma once
// Arena: the indoor hall around a futsal match, built as ordinary objects with mesh renderers:
// the hard court with its markings, the floor beyond the lines, the pitch-side advertising
// boards, the stands with their crowd, and the hall's walls and lights.
//
// Markings follow the futsal court, scaled from its 40 m length to the court given: touch and
// goal lines, halfway line, centre circle and spot, the penalty areas as quarter circles round
// the posts joined by a straight line, the 6 m and 10 m marks, and the corner arcs.

#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}

namespace looks {


struct CourtLayout {
	float				halfWidth = 26.0f;		// touch lines at x = +-halfWidth
	float				halfLength = 48.0f;		// goal lines at z = +-halfLength
	float				goalHalfWidth = 3.65f;
	float				lineWidth = 0.2f;
	// Court colours: the playing surface, the penalty areas, the run-off beyond the lines.
	engine::Vec4		court = engine::Vec4(0.18f, 0.40f, 0.66f, 1.0f);
	engine::Vec4		area = engine::Vec4(0.14f, 0.32f, 0.56f, 1.0f);
	engine::Vec4		surround = engine::Vec4(0.76f, 0.33f, 0.22f, 1.0f);
	engine::Vec4		hallFloor = engine::Vec4(0.20f, 0.22f, 0.26f, 1.0f);	// beyond the boards
	engine::Vec4		lines = engine::Vec4(0.96f, 0.96f, 0.94f, 1.0f);
	uint32_t			seed = 1;				// the crowd's colours
	// From the touch lines and the goal lines to the first row of the stands. A match camera that
	// watches from beside the court needs the side stands (and the wall behind them) beyond it.
	float				sideStandGap = 10.0f;
	float				endStandGap = 12.0f;

	// Metres of this court per metre of a regulation 40 m court.
	float				Scale() const { return halfLength / 20.0f; }
	// The same court in one of the hall's colour schemes (0 blue, 1 green, 2 sand); others wrap.
	CourtLayout			WithScheme(int scheme) const;
	static constexpr int kSchemeCount = 3;
};

struct ArenaObjects {
	engine::GameObject *	root = nullptr;
	engine::GameObject *	court = nullptr;
	// Every advertising board's face in one MeshRenderer wearing SponsorPanels(); each board shows
	// one panel, and moving the material's vertical texture offset by a panel (1 / SponsorNames()
	// size) turns every board on to its next sponsor at once.
	engine::GameObject *	boards = nullptr;
	std::shared_ptr<engine::Material> courtMaterial;
};

class Arena {
public:
	static ArenaObjects	Build(engine::Scene &scene, const CourtLayout &layout = CourtLayout());

	// The court's painted picture (surface, areas, lines) for a layout; scenes that change the
	// surface swap it into ArenaObjects::courtMaterial.
	static std::shared_ptr<engine::Texture> CourtTexture(const CourtLayout &layout);
	// The advertising boards' picture: one panel per made-up sponsor, stacked from the bottom in
	// the order of SponsorNames().
	static std::shared_ptr<engine::Texture> SponsorPanels();
	// The names painted on the boards.
	static const std::vector<std::string> &SponsorNames();
};

} // namespace looks
