#pragma once
// Platform: what the operating system does for the game beyond its window: opening a web address
// in the system browser, keeping the screen awake, and telling a desktop from a phone.
//
// Addresses are opened only from a fixed allow-list the game hands over once at start (its store
// page, its publisher's page, its privacy policy): an address not on it, or one that is not https,
// is refused and logged, whatever asked for it. The backend is the real SDL one in a window and
// the headless one (which opens nothing and remembers what it was asked) everywhere else.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PlatformKind { Desktop, Phone };

// PlatformBackend: the operating system's side of the platform services.
class PlatformBackend {
public:
	virtual				~PlatformBackend() = default;

	// Hands the address to the system browser; false when the system could not.
	virtual bool		OpenAddress(const std::string &address) = 0;
	virtual void		KeepScreenAwake(bool awake) = 0;
	virtual PlatformKind Kind() const = 0;
};

// The SDL backend: SDL_OpenURL (never a shell), SDL's screen saver switch, SDL's platform name.
std::unique_ptr<PlatformBackend> CreateSdlPlatform();

class Platform {
public:
	// Replaces the backend (nullptr: back to a fresh headless one); returns the one now used.
	static PlatformBackend &Use(std::unique_ptr<PlatformBackend> backend);
	static PlatformBackend &Backend();

	// The addresses that may be opened; each must be a well-formed https address, others are
	// left out with a logged reason. Replaces the list held before.
	static void			AllowAddresses(const std::vector<std::string> &addresses);
	static bool			IsAllowed(std::string_view address);
	static const std::vector<std::string> &AllowedAddresses();
	// Opens an allowed address in the system browser; anything else is refused and logged.
	static bool			OpenAddress(std::string_view address);

	static void			KeepScreenAwake(bool awake);
	static bool			ScreenKeptAwake();
	static PlatformKind	Kind();
	static bool			IsPhone() { return Kind() == PlatformKind::Phone; }

	// The form an address on the allow-list must have: https, a host, no spaces or control
	// characters.
	static bool			IsWellFormedHttps(std::string_view address);
};

} // namespace engine
