#pragma once
// MatchLooks: what the objects of the match scenes look like: the hall, the goals, the figures
// in their kits, the balls, the blob shadows and the selected player's ring.
//
// The builders make the objects and their behaviour; these calls only add renderers, so a scene
// plays the same headless and in a window.

#include "engine/core/MathUtil.h"
#include "looks/KitLook.h"

namespace engine {
class GameObject;
class Scene;
}

namespace looks {

class FigureRenderer;

// The hall's dark roof: what every camera clears to, so no sky shows above the stands.
inline constexpr engine::Vec4 kHallRoof = engine::Vec4(0.07f, 0.08f, 0.11f, 1.0f);

// The court, its markings, the boards (turning through their sponsors), the stands and the hall,
// with the court's default colours, or with `drawnSurface` one of the hall's surfaces drawn at the
// start. The side stands stand back far enough for the main camera, 25 beside the ball, to stay in the hall.
void					DressHall(engine::Scene &scene, float halfWidth, float halfLength, float goalHalfWidth,
								  bool drawnSurface = false);
// Every camera of the scene, switched on or not, clears to the hall's roof.
void					DarkenCameras(engine::Scene &scene);

// A goal at its frame's object; the net reaches `depth` behind the line, away from the pitch
// (`outwards` is +1 for the goal at +z).
void					DressGoal(engine::GameObject &frame, float width, float height, float depth, float outwards);
// A figure in a kit with a number; `seed` picks skin and hair. Its shadow is a separate object.
FigureRenderer &		DressFigure(engine::GameObject &figure, const KitLook &kit, int number, int seed);
void					DressBall(engine::GameObject &model, const BallLook &look, float radius);
// A soft disc lying on the floor under its object, wherever the object is kept.
void					DressShadow(engine::GameObject &shadow, float radius);
// The ring under the selected player; `lift` is how high above the floor the game keeps the marker.
void					DressSelectionMarker(engine::GameObject &marker, float lift);

} // namespace looks
