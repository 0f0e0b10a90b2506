/*
 * Holds the current backend, the address allow-list and the screen-awake wish in one shared state,
 * and routes the platform calls through it. AllowAddresses filters by form when the list is set,
 * so OpenAddress needs only an exact match before it calls the backend. Until Use installs another
 * backend, a headless one answers.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
	std::unique_ptr<PlatformBackend> backend = std::make_unique<HeadlessPlatform>();
	std::vector<std::string> allowed;
	bool				awake = false;
};

// Built on first call, so code running during static initialisation already finds a backend.
State &S() {
	static State s;
	return s;
}

// An address as the log may show it: control characters spelled out and a long one cut, so a
// refused address cannot forge log lines or flood the log.
std::string Printable(std::string_view address) {
	constexpr size_t kShown = 160;
	std::string out;
	for (const char c : address.substr(0, kShown)) {
		const auto u = static_cast<unsigned char>(c);
		// A newline, for example, comes out as the four characters \x0a. The cut at 160 counts
		// input bytes, so the escaped text can be longer.
		out += u < 0x20 || u == 0x7f ? fmt::format("\\x{:02x}", u) : std::string(1, c);
	}
	return address.size() > kShown ? out + "..." : out;
}

} // namespace

PlatformBackend &Platform::Use(std::unique_ptr<PlatformBackend> backend) {
	// The previous backend is destroyed here, which ends the life of references obtained from
	// Backend.
	S().backend = backend ? std::move(backend) : std::make_unique<HeadlessPlatform>();
	// The new backend has not heard the current wish, and KeepScreenAwake skips repeated values,
	// so it must be told now.
	S().backend->KeepScreenAwake(S().awake);
	return *S().backend;
}

PlatformBackend &Platform::Backend() { return *S().backend; }

bool Platform::IsWellFormedHttps(std::string_view address) {
	constexpr std::string_view kScheme = "https://";
	if (!address.starts_with(kScheme) || address.size() == kScheme.size()) {
		return false;
	}
	const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
		const auto u = static_cast<unsigned char>(c);
		return u <= 0x20 || u == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>';
	});
	// With the first slash after the scheme at index 19, the host is 19 - 8 = 11 characters. With
	// no delimiter, npos - 8 is still huge and substr stops at the end of the address. An '@'
	// would put user information before the real host, so it is refused.
	const std::string_view host = address.substr(kScheme.size(), address.find_first_of("/?#", kScheme.size()) - kScheme.size());
	return clean && !host.empty() && host.find('@') == std::string_view::npos;
}

void Platform::AllowAddresses(const std::vector<std::string> &addresses) {
	S().allowed.clear();
	for (const std::string &a : addresses) {
		if (IsWellFormedHttps(a)) {
			S().allowed.push_back(a);
		} else {
			Log::Errorf("Address '{}' left off the allow-list: only plain https addresses may be opened", Printable(a));
		}
	}
}

bool Platform::IsAllowed(std::string_view address) {
	const std::vector<std::string> &list = S().allowed;
	// The whole string must match, byte for byte: a different path, query or letter case is
	// another address.
	return std::find(list.begin(), list.end(), address) != list.end();
}

const std::vector<std::string> &Platform::AllowedAddresses() { return S().allowed; }

bool Platform::OpenAddress(std::string_view address) {
	if (!IsAllowed(address)) {
		Log::Warningf("Refused to open '{}': not on the allow-list", Printable(address));
		return false;
	}
	Log::Infof("Opening {}", address);
	return S().backend->OpenAddress(std::string(address));
}

void Platform::KeepScreenAwake(bool awake) {
	if (S().awake == awake) {
		return;
	}
	S().awake = awake;
	S().backend->KeepScreenAwake(awake);
}

bool Platform::ScreenKeptAwake() { return S().awake; }

PlatformKind Platform::Kind() { return S().backend->Kind(); }

} // namespace engine
