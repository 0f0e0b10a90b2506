#pragma once
// AnimatorService: advances the animators and legacy clips each frame and poses the figure rigs.
//
// Frame stage 6, with the scaled frame time: every enabled Animator and LegacyAnimation advances
// (taking follow-on states and transitions), then every enabled FigureRig is posed from its animator,
// then every HeadLook turns its rig's head. Components find the service through Current(); without
// one they keep their state and do not advance.

#include "engine/core/EngineService.h"

#include <vector>

namespace engine {

class Animator;
class FigureRig;
class HeadLook;
class LegacyAnimation;

class AnimatorService : public EngineService {
public:
						AnimatorService();
						~AnimatorService() override;
						AnimatorService(const AnimatorService &) = delete;
	AnimatorService &	operator=(const AnimatorService &) = delete;

	static AnimatorService *Current();

	void				Animate(float dt) override;

	void				Register(Animator &a);
	void				Unregister(Animator &a);
	void				Register(LegacyAnimation &a);
	void				Unregister(LegacyAnimation &a);
	void				Register(FigureRig &r);
	void				Unregister(FigureRig &r);
	void				Register(HeadLook &h);
	void				Unregister(HeadLook &h);

private:
	std::vector<Animator *> animators;
	std::vector<LegacyAnimation *> legacy;
	std::vector<FigureRig *> rigs;
	std::vector<HeadLook *> heads;
};

} // namespace engine
