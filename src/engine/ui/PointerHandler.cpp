/*
 * Tells the event system to forget each handler as it is destroyed.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/ui/UiEventSystem.h"

namespace engine {

PointerHandler::~PointerHandler() { UiEventSystem::Get().Forget(this); }

} // namespace engine
