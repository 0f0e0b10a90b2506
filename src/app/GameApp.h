#pragma once
// GameApp: sets up the engine and its services for one run and drives the frame loop.

#include "app/CommandLine.h"

namespace app {

int						RunGame(const Options &options);

} // namespace app
