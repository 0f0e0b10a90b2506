#include "app/WindowedRunner.h"

#include "engine/core/Log.h"

namespace app {

int RunWindowed(const Options &) {
	engine::Log::Error("This build has no window yet; run with --headless");
	return 1;
}

} // namespace app
