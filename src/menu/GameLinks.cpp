/*
 * Hands the address list and requests to open a page to the platform.
 */
#include "menu/GameLinks.h"

#include "engine/platform/Platform.h"

namespace menu {

void GameLinks::Install() { engine::Platform::AllowAddresses(All()); }

bool GameLinks::Open(const char *address) { return engine::Platform::OpenAddress(address); }

} // namespace menu
