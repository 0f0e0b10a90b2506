#pragma once
// HeadlessRunner: runs the game with no window or audio device at a fixed frame time.

#include "app/CommandLine.h"

namespace app {

int						RunHeadless(const Options &options);

} // namespace app
