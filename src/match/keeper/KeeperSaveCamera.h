#pragma once
// KeeperSaveCamera: the slow-motion flight a goalkeeper's dive asks of the keeper-save camera.
//
// The dive zones find it on their camera_goalkeeper object (GetComponent<KeeperSaveCamera>) next to
// that object's engine::Camera, which they enable first. FlythroughCameraController implements it.

namespace match {

class KeeperSaveCamera {
public:
	virtual				~KeeperSaveCamera() = default;

	// Flies the save camera along its path; the argument is the path position asked for.
	virtual void		SlideTo(float position) = 0;
};

} // namespace match
