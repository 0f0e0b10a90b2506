#pragma once
// RunStatics: the statics of a run that a fresh start must find as the program found them.
//
// Each subsystem that keeps plain statics adds its reset once, beside the statics it resets (a
// registrar at file scope of the source that defines them), so the list grows with the game and
// no caller keeps its own. Two lifetimes:
//   Run    values that outlive a scene on purpose (progress carried from one scene to the next);
//          only ResetRun puts them back: tests, simulations and benchmarks between their runs;
//   Scene  shared instances that die with their scene; the scene manager also puts them back
//          after every unload, so no pointer to a destroyed component outlives its scene.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RunStatics {
public:
	enum class Lifetime { Run, Scene };

	// Adds (or, under a name already added, replaces) one subsystem's reset.
	static void			Add(std::string name, Lifetime lifetime, std::function<void()> reset);
	// Every reset, of both lifetimes, in the order they were added.
	static void			ResetRun();
	// The Scene resets only (the scene manager, between the old scene and the new).
	static void			ResetSceneWide();
	static std::vector<std::string> Names();

	// Adds a reset when constructed: `const engine::RunStatics::Registrar kScore{ "Score", ... };`
	struct Registrar {
						Registrar(std::string name, Lifetime lifetime, std::function<void()> reset) {
							Add(std::move(name), lifetime, std::move(reset));
						}
	};
};

} // namespace engine
