#pragma once
// KickRecorder: the account of a shoot-out as it is played: every kick with its side, its
// outcome (goal, save, miss), the zone of a goal and the score after it. It listens to the
// shoot-out's events and writes nothing back; the headless log, the sim and tests read it.

#include "penalty/PenaltyTypes.h"

#include <string>
#include <vector>

namespace penalty {

enum class KickOutcome { Goal, Save, Miss };

const char *				ToString(KickOutcome outcome);

struct KickRecord {
	bool					userKick = true;
	KickOutcome				outcome = KickOutcome::Miss;
	Area					area = Area::None;
	int						playerGoals = 0;		// the score just after the kick
	int						opponentGoals = 0;
};

class KickRecorder {
public:
							KickRecorder();
							~KickRecorder();
							KickRecorder(const KickRecorder &) = delete;
	KickRecorder &			operator=(const KickRecorder &) = delete;

	const std::vector<KickRecord> &Kicks() const { return kicks; }
	int						Count(bool userKick, KickOutcome outcome) const;
	int						KicksBy(bool userKick) const;
	// "kick 3 user GOAL 2-1 (Top)", "kick 4 computer SAVE 2-1".
	static std::string		Describe(int number, const KickRecord &kick);

private:
	std::vector<KickRecord>	kicks;
	bool					touched = false;		// the keeper touched the ball of the kick in flight
	int						shootSubscription = 0;
	int						touchSubscription = 0;
	int						finishSubscription = 0;
};

} // namespace penalty
