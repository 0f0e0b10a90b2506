#pragma once
// ClothChange: dresses the menu's preview figure in one of the ten kits the user can wear.

#include "engine/core/Component.h"

namespace looks {
class FigureRenderer;
}

namespace menu {

// Puts the chosen (or a tried-on) kit on one figure.
class ClothChange : public engine::Component {
public:
	looks::FigureRenderer *	figure = nullptr;		// scene
	int						number = 10;

	// Puts selectable kit `id` on the figure (an unknown id wears kit 0).
	void					ChangeCloth(int id);
	int						Worn() const { return worn; }

protected:
	void					Start() override;
	void					OnDestroy() override;

private:
	int						worn = -1;
};

} // namespace menu

namespace engine {
class Scene;
}

namespace menu {

class MainManager;

// The kit panel's preview: a figure in the chosen kit with the menu's own camera on it, shown
// only while the kit panel is (MainManager::Player).
void						BuildPreviewFigure(engine::Scene &scene, MainManager &m);

} // namespace menu
