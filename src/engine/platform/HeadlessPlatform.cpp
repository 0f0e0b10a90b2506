/*
 * Records each requested address in call order and reports success, without opening anything.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessPlatform::OpenAddress(const std::string &address) {
	opened.push_back(address);
	Log::Infof("Would open {} (no browser in a headless run)", address);
	return true;
}

} // namespace engine
