/*
 * Passes the component's enabling and disabling on as the platform's screen-awake wish.
 */
#include "engine/platform/KeepScreenAwake.h"

#include "engine/platform/Platform.h"

namespace engine {

void KeepScreenAwake::OnEnable() { Platform::KeepScreenAwake(true); }
void KeepScreenAwake::OnDisable() { Platform::KeepScreenAwake(false); }

} // namespace engine
