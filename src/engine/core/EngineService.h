#pragma once
// EngineService: a subsystem the frame loop calls at its stages (input, physics, animation, drawing).
//
// Services are registered with the engine in the order their stage work must run; game code
// never sees this interface, only the service's own components and queries.

namespace engine {

class Scene;

class EngineService {
public:
	virtual				~EngineService() = default;

	virtual void		PollInput() {}						// stage 1
	virtual void		FixedStep(float /*dt*/) {}			// stage 3, after the components' physics steps
	virtual void		Animate(float /*dt*/) {}			// stage 6
	virtual void		Render() {}							// stage 8
	virtual void		SceneUnloading(Scene &) {}			// before a scene's objects go
	virtual void		SceneLoaded(Scene &) {}				// after a scene's builder ran
};

} // namespace engine
