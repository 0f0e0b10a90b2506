#pragma once
// SessionBooks: the career's books over a whole session of play, looked at after every frame.
// Every fall in money is a purchase made in that frame (a kit opened costs 200, a ball 100, a
// rating raised 100); every rise is a payment the screen on show makes: a match's result (what its
// score earns, the tournament's prize on top when it won the tournament), a shoot-out's or a
// challenge's result, today's daily prize on the menu as it is claimed. Nothing else moves money, nothing goes below 0,
// no unlock closes again, no rating or lifetime count falls, and a challenge opens only at a result.
// Money = start + rewards - purchases throughout.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

class SessionBooks {
public:
	// The career as the game loaded it (at a launch): the books go on from here.
	void				Open();
	// After every frame: what moved since the last, judged by the scene on show; faults appended.
	void				Observe(std::string_view scene, std::vector<std::string> &faults);

	int					Rewards() const { return rewards; }
	int					Purchases() const { return purchases; }

private:
	// What the books look at, read from the career in memory.
	struct Purse {
		int				money = 0;
		std::array<int, 10> kits{}, balls{}, challenges{};
		std::array<int, 96> ratings{};		// speed, attack and power of every team
		std::array<int, 7> counts{};		// the lifetime statistics
		int				tournamentStatus = 0;
		int				dailyPrize = 0;				// what a claim pays today; 0 once claimed

		static Purse	Now();
		bool			operator==(const Purse &) const = default;
	};

	void				Judge(std::string_view scene, const Purse &now, std::vector<std::string> &faults);
	static int			Spent(const Purse &before, const Purse &after, std::vector<std::string> &faults);
	static bool			Payable(std::string_view scene, int earned, const Purse &before, const Purse &after);

	Purse				last;
	bool				open = false;
	int					start = 0;
	int					rewards = 0;
	int					purchases = 0;
};

} // namespace soak
