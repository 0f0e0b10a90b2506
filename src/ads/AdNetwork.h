#pragma once
// AdNetwork: one advertising network as the game uses it: whether an advertisement of a format is
// ready, showing it, loading the next one, banners at fixed places, and the word that a rewarded
// one was watched to the end.
//
// The networks' own SDKs live behind this on phones. A desktop build has no network: NullNetwork
// is never ready, so every request is passed on, dropped, and play goes on.

#include <functional>
#include <string>

namespace ads {

enum class AdFormat { Interstitial, Video, RewardedVideo, RewardedInterstitial };
enum class BannerPlace { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };

const char *			FormatName(AdFormat format);

class AdNetwork {
public:
	virtual				~AdNetwork() = default;

	virtual std::string	Name() const = 0;
	virtual bool		IsReady(AdFormat format) = 0;
	// May throw: a failing SDK call is the caller's to catch and log.
	virtual void		Show(AdFormat format) = 0;
	virtual void		Load(AdFormat format) = 0;

	virtual void		ShowBanner(BannerPlace) {}
	virtual void		ShowBanner() {}		// the hidden banner again
	virtual void		HideBanner() {}
	virtual void		DestroyBanners() {}

	// Set by the loader: a rewarded advertisement of this network was watched to its end.
	std::function<void()> onRewarded;
};

// NullNetwork: the network of a platform without advertising: never ready, shows nothing.
class NullNetwork : public AdNetwork {
public:
	explicit			NullNetwork(std::string name) : name(std::move(name)) {}

	std::string			Name() const override { return name; }
	bool				IsReady(AdFormat) override { return false; }
	void				Show(AdFormat) override {}
	void				Load(AdFormat) override {}

private:
	std::string			name;
};

} // namespace ads
