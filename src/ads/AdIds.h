#pragma once
// AdIds: the advertising networks' identifiers of this build: network 1's application id and its
// banner, interstitial and rewarded-video units, network 2's game id, network 4's application key.
//
// They are settings of the build (CMake cache entries FUTSAL_AD_*, empty unless a build for a
// phone store sets them), never literals in the code. One component lives for the whole run; a
// later one removes its own object.

#include "engine/core/Component.h"

#include <string>

namespace ads {

struct AdIdentifiers {
	std::string			network1App;
	std::string			network1Banner;
	std::string			network1Interstitial;
	std::string			network1Rewarded;
	std::string			network2Game;
	std::string			network4AppKey;

	// The build's own settings.
	static AdIdentifiers Build();
};

class AdIds : public engine::Component {
public:
	static inline AdIds *	instance = nullptr;

	AdIdentifiers			ids = AdIdentifiers::Build();

						~AdIds() override;

protected:
	void				Awake() override;
};

} // namespace ads
