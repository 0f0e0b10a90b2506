#pragma once
// GameLinks: the web addresses the game may open, and nothing else: its store page (rate us), its
// publisher's page (more games) and its privacy policy. They are the game's settings, set by the
// publisher; the platform opens only these (engine::Platform's allow-list, installed at start).

#include <string>
#include <vector>

namespace menu {

struct GameLinks {
	static constexpr const char *kApplicationId = "org.futsal.fivealside";
	static constexpr const char *RateUs = "https://play.google.com/store/apps/details?id=org.futsal.fivealside";
	static constexpr const char *MoreGames = "https://play.google.com/store/apps/developer?id=Futsal+Five";
	static constexpr const char *PrivacyPolicy = "https://futsal-five.github.io/privacy.html";

	static std::vector<std::string> All() { return { RateUs, MoreGames, PrivacyPolicy }; }
	// Hands the list to the platform; the only addresses a run can open.
	static void			Install();
	// Opens one of them (a menu button's operation); false when refused or the system failed.
	static bool			Open(const char *address);
};

} // namespace menu
