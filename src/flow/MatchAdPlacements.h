#pragma once
// MatchAdPlacements: the advertisement placements the match screens ask for, as the advertising
// component serves them. The match screens ask only while an instance is registered; without one
// (no advertising in this build or not loaded yet) they skip the advertisement and play goes on.

namespace flow {

class MatchAdPlacements {
public:
	virtual				~MatchAdPlacements() = default;

	virtual void		PauseMenuAds() = 0;			// the pause window opened
	virtual void		GameOver_RestartAds() = 0;	// a restart of the match
	virtual void		MainMenu_Ads() = 0;			// leaving for the main menu
	virtual void		GameOver_NextAds() = 0;		// the second half starts

	// The advertising component registers itself here while it lives.
	static inline MatchAdPlacements *instance = nullptr;
};

} // namespace flow
