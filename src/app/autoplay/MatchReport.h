#pragma once
// MatchReport: the readable account of a headless match: one line per match event, a warning when
// play stands still too long, and a summary at the end.

#include "match/MatchEvents.h"

#include <array>

namespace app {

class MatchReport {
public:
	// Play standing in one restart or replay longer than this (game seconds) is reported.
	static constexpr float kStallSeconds = 30.0f;

						MatchReport();
						~MatchReport();
						MatchReport(const MatchReport &) = delete;
	MatchReport &		operator=(const MatchReport &) = delete;

	// After each frame: watches for stalls and for the match stopping.
	void				Watch(float frameSeconds);
	// The match stands frozen: at full time, or at any screen nobody has pressed on from for
	// kFrozenFrames frames (half time without the autoplay, a pause).
	static constexpr int kFrozenFrames = 600;
	bool				Stopped() const { return fullTime || frozenFrames > kFrozenFrames; }

	int					Count(match::MatchEventKind kind) const { return counts[static_cast<size_t>(kind)]; }
	float				LongestStop() const { return longestStop; }
	int					Stalls() const { return stalls; }
	// The match's account in one log line; nothing for a run that never reached a match.
	void				PrintSummary() const;

private:
	void				OnEvent(const match::MatchEvent &event);

	int					subscription = 0;
	std::array<int, 16>	counts{};
	float				longestStop = 0.0f;
	bool				stallReported = false;
	bool				sawMatch = false;		// a run that never reached a match has no account to give
	int					stalls = 0;
	int					frozenFrames = 0;
	bool				fullTime = false;
};

} // namespace app
