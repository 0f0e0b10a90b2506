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
	// The system is short of memory (a phone's low-memory warning): let go of what can be made
	// again, each cache filling up anew on its next use. Nothing the player sees or hears changes.
	virtual void		ReleaseMemory() {}

	// A scene loaded in the background is readied for its first frame before it takes over (its
	// meshes and textures sent to the GPU), in `parts` pieces, one per load step, while the loading
	// screen still shows. The share of the loading bar that work takes; 0: none to do.
	virtual float		PreparationShare() const { return 0.0f; }
	virtual void		PrepareScene(Scene &, int /*part*/, int /*parts*/) {}
};

} // namespace engine
