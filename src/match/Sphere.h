#pragma once
// Sphere: the match ball: possession, the user's controls and the choice of who plays the ball.
//
// It reads the on-screen controls once per frame and keeps the result for the players, glues the
// ball to its owner while he dribbles, fills the shot-power meter while shoot is held, keeps the
// shadow under the ball and, in PLAYING, selects the user's player and the computer's chaser.
//
// What a scene builder sets: shadowBall, shoot_texture (meter image names, index 0 at rest). The
// ball object carries a Rigidbody and a sphere collider and is tagged "Ball"; the scene holds the
// object tagged "PlayerSelected" (the selection marker) and the main camera with InGameState_Script.
// The meter display reads shownMeterImage (an index into shoot_texture). While a player dribbles
// the ball it carries no velocity of its own: a pass, a shot or a push gives it one.

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}

namespace match {

class InGameState_Script;
class Player_Script;

using engine::Vec3;

class Sphere : public engine::Component {
public:
	engine::GameObject *	owner = nullptr;			// the outfield player dribbling the ball
	engine::GameObject *	inputPlayer = nullptr;		// the user's selected player
	std::vector<engine::GameObject *> players;		// every "PlayerTeam1" object
	std::vector<engine::GameObject *> oponents;		// every "OponentTeam" object
	engine::Transform *		shadowBall = nullptr;		// scene
	engine::Transform *		blobPlayerSelected = nullptr;	// the "PlayerSelected" marker
	float					timeToSelectAgain = 0.0f;	// time since the selection was renewed
	engine::GameObject *	lastCandidatePlayer = nullptr;	// the marker stands on it
	float					fHorizontal = 0.0f;			// joystick this frame, -1 left .. 1 right
	float					fVertical = 0.0f;			// joystick this frame, -1 down .. 1 up
	bool					bPassButton = false;		// pass (also tackle) pressed this frame
	bool					bShootButton = false;		// shoot pressed this frame
	bool					bShootButtonFinished = false;	// shoot released with the ball at a user player's feet, until the shot uses it
	bool					pressiPhonePassButton = false;	// legacy touch pass
	bool					pressiPhoneShootButton = false;	// legacy touch shoot held
	bool					pressiPhoneShootButtonEnded = false;	// legacy touch shoot released
	InGameState_Script *	inGame = nullptr;			// from the "MainCamera" object
	int32_t					shoot_power = 0;			// meter step; 0 while shoot is not held
	std::vector<std::string> shoot_texture;			// scene: meter images in display order
	int32_t					shownMeterImage = 0;		// the meter image on show
	engine::GameObject *	candidatePlayer = nullptr;	// the computer's chaser
	// The ball's flight as the current physics step began: contacts are told after the step, when
	// whatever it struck has already changed it.
	Vec3					flightBeforeStep = Vec3(0.0f);

	// Shot-power meter step: shows the next image (repeated every 0.1 s while shoot is held).
	void					shootpower();
	void					ActivateNearestPlayer();
	void					ActivateNearestOponent();

	// The member of `team` that is selectable and nearest the ball, measured in the ball's local
	// frame, below `limit`; the first in order wins a tie. Serves every selection of the match.
	engine::GameObject *	NearestSelectable(const std::vector<engine::GameObject *> &team, float limit) const;
	engine::Rigidbody *		Body() const;				// the ball's rigid body

protected:
	void					Awake() override;
	void					FixedUpdate() override;
	void					Update() override;
	void					LateUpdate() override;

private:
	void					ReadControls();
	bool					UserTeamHasBall() const;
	void					FollowOwner();
};

} // namespace match
