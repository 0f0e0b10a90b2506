#pragma once
// replay: the goal celebration view: a camera that glides towards a figure celebrating in the
// scorer's kit, then hands the match back to the kick-off.
//
// Its operations are bound to the scene's controls (isGoalMade, skippReplay); no component of the
// match calls them. Scene sets: replayChar (the figure, with an Animator holding "State1" and
// "State2"), charRend (the figure's renderer), charTex (kit textures; kit n uses entry n + 4), skip
// and menu (the controls shown during and outside the view), _inGameState. The object carries the
// view's engine::Camera.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Texture;
}

namespace match {
class InGameState_Script;
}

namespace replay {


class replay : public engine::Component {
public:
	static constexpr float	GLIDE_PER_FRAME = 0.07f;	// along world z, per rendered frame
	static constexpr float	VIEW_SECONDS = 7.0f;		// resetPos after the goal
	static constexpr int	KIT_TEXTURE_OFFSET = 4;

	engine::GameObject *replayChar = nullptr;
	engine::MeshRenderer *charRend = nullptr;
	std::vector<std::shared_ptr<engine::Texture>> charTex;
	engine::GameObject *skip = nullptr;
	engine::GameObject *menu = nullptr;
	match::InGameState_Script *_inGameState = nullptr;
	bool				isGoal = false;
	engine::Vec3		defaultPos = engine::Vec3(0.0f);
	engine::Quat		defaultRot = engine::Quat(1, 0, 0, 0);
	int					playerClothIndex = 0;
	int					OponentClothIndex = 0;

	// team is "Player" for a goal of the user's team, anything else for the computer's.
	void				isGoalMade(std::string_view team);
	void				resetPos();
	void				skippReplay();

protected:
	void				Awake() override;
	void				LateUpdate() override;

private:
	void				ShowView(bool on);
	void				DressFigure(int kit);
};

} // namespace replay
