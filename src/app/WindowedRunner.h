#pragma once
// WindowedRunner: runs the game in a desktop window with sound, drawing every frame.

#include "app/CommandLine.h"

namespace app {

int						RunWindowed(const Options &options);

} // namespace app
