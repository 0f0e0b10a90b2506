#pragma once
// SimRunner: plays whole matches headless with the autoplay and reports each as one JSON line.

#include "app/CommandLine.h"

namespace app {

int						RunSim(const Options &options);

} // namespace app
