#pragma once
// PlatformSettings: the player's say over the platform services: whether the game pauses when it
// loses the focus (on by default; "PauseOnFocusLoss" in the store), and the only web addresses
// it may open (GameLinks). Applied once when a run starts; the settings screen changes them here.

namespace menu {

class PlatformSettings {
public:
	static void			Apply();
	static bool			PauseOnFocusLoss();
	static void			SetPauseOnFocusLoss(bool on);
};

} // namespace menu
