#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <string_view>

namespace engine {

namespace {

// SdlPlatform: the platform services of a real run through SDL.
class SdlPlatform : public PlatformBackend {
public:
	bool				OpenAddress(const std::string &address) override {
							// SDL hands the address to the system's opener directly, as one argument.
							if (SDL_OpenURL(address.c_str()) != 0) {
								Log::Warningf("The browser could not open {}: {}", address, SDL_GetError());
								return false;
							}
							return true;
						}
	void				KeepScreenAwake(bool awake) override {
							if (awake) {
								SDL_DisableScreenSaver();
							} else {
								SDL_EnableScreenSaver();
							}
						}
	PlatformKind		Kind() const override {
							const std::string_view name = SDL_GetPlatform();
							return name == "Android" || name == "iOS" ? PlatformKind::Phone : PlatformKind::Desktop;
						}
};

} // namespace

std::unique_ptr<PlatformBackend> CreateSdlPlatform() { return std::make_unique<SdlPlatform>(); }

} // namespace engine
