#include "app/sim/SimRunner.h"

#include "engine/core/Log.h"

namespace app {

int RunSim(const Options &) {
	engine::Log::Error("futsal sim: whole matches are not playable in this build yet");
	return 1;
}

} // namespace app
