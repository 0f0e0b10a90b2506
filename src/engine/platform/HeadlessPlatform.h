#pragma once
// HeadlessPlatform: the platform of tests and headless runs: opens nothing, keeps the addresses
// it was asked to open and the screen-awake wish, and plays the platform kind it is told.

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public PlatformBackend {
public:
	explicit			HeadlessPlatform(PlatformKind kind = PlatformKind::Desktop) : kind(kind) {}

	bool				OpenAddress(const std::string &address) override;
	void				KeepScreenAwake(bool awake) override { screenAwake = awake; }
	PlatformKind		Kind() const override { return kind; }

	std::vector<std::string> opened;
	bool				screenAwake = false;
	PlatformKind		kind;
};

} // namespace engine
