/*
 * Plays one step of a lasting career, chosen by the seed, and checks that the career's money,
 * unlocks and tournament moved as that step allows. Play loads the career, takes a Snapshot,
 * drives the menus through Purchase or an app::WholeMatch, saves and loads again, and hands both
 * snapshots to CheckBooks. The object carries the opening money and the running sums from step to
 * step, so one SoakCareer has to see every step on its store; money changed elsewhere shows up as
 * an imbalance.
 */
#include "app/soak/SoakCareer.h"

#include "app/EngineSetup.h"
#include "app/QuickMatchRun.h"
#include "app/soak/CareerBooks.h"
#include "career/GameValues.h"
#include "career/Shop.h"
#include "engine/core/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiDriver.h"
#include "scenes/MainMenuScene.h"
#include "tournament/TournamentProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace soak {

using career::GameValues;
using engine::SettingsStore;
namespace keys = career::keys;

namespace {

template <size_t N>
int Count(const std::array<int, N> &locks) { return static_cast<int>(std::count(locks.begin(), locks.end(), 1)); }

app::MenuRoute RouteOf(SoakCareer::Step step) {
	switch (step) {
	case SoakCareer::Step::ShootOut: return app::MenuRoute::ShootOut;
	case SoakCareer::Step::Tournament: return app::MenuRoute::Tournament;
	case SoakCareer::Step::Challenge: return app::MenuRoute::Challenge;
	default: return app::MenuRoute::QuickMatch;
	}
}

// The loop runs to the end, so the last open id wins: with 0, 1 and 3 open it gives 3. With none
// open it gives 0.
int HighestOpenChallenge() {
	int open = 0;
	for (int id = 0; id < career::kChallengeCount; ++id) {
		open = GameValues::ChallangeLockStatus[static_cast<size_t>(id)] == 1 ? id : open;
	}
	return open;
}

} // namespace

SoakCareer::Snapshot SoakCareer::Snapshot::Now() {
	Snapshot s;
	s.money = GameValues::PlayerMoney;
	std::copy_n(GameValues::ClothLockStatus.begin(), 10, s.kits.begin());
	std::copy_n(GameValues::BallLockStatus.begin(), 10, s.balls.begin());
	std::copy_n(GameValues::ChallangeLockStatus.begin(), 10, s.challenges.begin());
	s.status = GameValues::TournamentStatus;
	s.stage = GameValues::TournamentStage;
	// With the tournament off the stored draw isn't looked at, and drawFits is true.
	s.drawFits = s.status == 0 || tournament::DrawFits(tournament::StoredDraw(), GameValues::SelectedTeam);
	return s;
}

// The step hangs on the seed alone, so a replayed seed takes the same step whatever came before
// it. The remainder runs from 0 to 4, so Count is never drawn.
SoakCareer::Step SoakCareer::StepFor(uint32_t seed) {
	std::mt19937 rng(seed * 2654435761u + 17u);
	return static_cast<Step>(rng() % static_cast<uint32_t>(Step::Count));
}

const char *SoakCareer::ToString(Step step) {
	// In the order of Step; Count has no name here and must not be passed.
	static constexpr const char *kNames[] = { "quick match", "shoot-out", "tournament", "challenge", "purchase" };
	return kNames[static_cast<size_t>(step)];
}

// The kit or ball panel from the home panel, one item bought or chosen, every press a button.
int SoakCareer::Purchase(uint32_t seed) {
	std::mt19937 rng(seed);
	const bool kit = rng() % 2 == 0;
	const std::string n = std::to_string(rng() % 10);
	const std::string panel = kit ? "UniformSelection/" : "BallSelectionScreen/";
	const std::string item = kit ? "Kit" + n : "Ball" + n;
	// Listed by priority, since each round presses the first path that can be pressed: with both
	// buttons pressable, Buy goes before Select.
	const std::vector<std::string> presses = { "PrivacyScreen/AcceptButton", "TeamSelectScreen/DoneButton",
											   kit ? "MainMenuScreen/KitsButton" : "MainMenuScreen/BallsButton",
											   panel + "Buy" + item, panel + "Select" + item, "InsufficientCashDialog/OkButton" };
	engine::RunStatics::ResetRun();
	engine::Random::InitState(seed);
	engine::Engine engine;
	app::InstallGameServices(engine, true);
	engine.StartScene(scenes::kMainMenu);
	int pressed = 0;
	for (int frame = 0; frame < 240; ++frame) {
		// A round comes every sixth frame, 40 in the 240 frames, and makes at most one press,
		// which leaves the UI some frames to respond before the next.
		if (frame % 6 == 0) {
			for (const std::string &path : presses) {
				if (engine::UiDriver::IsPressable(path) && engine::UiDriver::Press(path)) {
					++pressed;
					break;
				}
			}
		}
		engine.Frame(1.0f / 60.0f);
	}
	SettingsStore::Save();
	GameValues::LoadValues();
	return pressed;
}

MatchVerdict SoakCareer::Play(const MatchPlan &plan) {
	MatchVerdict v;
	v.plan = plan;
	GameValues::LoadValues();
	if (!opened) {
		opened = true;
		// Taken once, before the first step moves any money; every later balance is reckoned from
		// it.
		start = GameValues::PlayerMoney;
	}
	const Step step = StepFor(plan.seed);
	v.step = ToString(step);
	const Snapshot before = Snapshot::Now();
	if (step == Step::Purchase) {
		Purchase(plan.seed);
		// No match is played, so this is set by hand; frames and gameSeconds stay 0.
		v.reachedFullTime = true;
	} else {
		app::WholeMatch match({ .seed = plan.seed, .minutes = plan.minutes, .difficulty = plan.difficulty, .fps = plan.fps,
								.fromMenu = true, .route = RouteOf(step), .challenge = HighestOpenChallenge() });
		app::AutoplayHands hands(plan.seed);
		match.Watch(hands);
		match.Play();
		v.frames = match.Frames();
		v.gameSeconds = match.GameSeconds();
		v.reachedFullTime = match.ReachedFullTime();
		SettingsStore::Save();
		GameValues::LoadValues();
		if (!v.reachedFullTime) {
			v.failures.push_back(fmt::format("the {} never reached its result panel", ToString(step)));
		}
	}
	// After a purchase these are just the scores the store still holds; CheckBooks lets them count
	// only for steps with a match.
	v.scorePlayer = SettingsStore::GetInt(keys::score_player);
	v.scoreOpponent = SettingsStore::GetInt(keys::score_opponent);
	CheckBooks(step, before, Snapshot::Now(), v.scorePlayer, v.scoreOpponent, v.failures);
	for (std::string &f : v.failures) {
		f = fmt::format("{}: {}", ToString(step), f);
	}
	return v;
}

void SoakCareer::CheckBooks(Step step, const Snapshot &before, const Snapshot &after, int scorePlayer, int scoreOpponent,
							std::vector<std::string> &faults) {
	const int change = after.money - before.money;
	const bool wonTournament = step == Step::Tournament && before.status == 1 && before.stage == career::kTournamentOpponents - 1 &&
							   scorePlayer > scoreOpponent;
	if (step == Step::Purchase) {
		const int kitsOpened = Count(after.kits) - Count(before.kits);
		const int ballsOpened = Count(after.balls) - Count(before.balls);
		// Nothing opened makes the price 0, so the money must not have moved; one kit opened means
		// the change must be exactly -kKitPrice.
		const int price = kitsOpened * career::kKitPrice + ballsOpened * career::kBallPrice;
		if (kitsOpened + ballsOpened > 1 || change != -price) {
			faults.push_back(fmt::format("opened {} kits and {} balls for {} (money moved {})", kitsOpened, ballsOpened, price, change));
		}
		if (price > before.money) {
			faults.push_back(fmt::format("bought for {} with {}", price, before.money));
		}
		purchases += std::max(0, -change);
	} else {
		// The prize comes off first so the rest can be judged as an ordinary match reward: 350
		// with a prize of 300 leaves 50.
		int reward = change - (wonTournament ? tournament::kTournamentPrize : 0);
		const bool exact = step == Step::QuickMatch || step == Step::Tournament;
		if (exact ? reward != CareerBooks::RewardFor(scorePlayer, scoreOpponent) : !CareerBooks::IsMatchReward(reward)) {
			faults.push_back(fmt::format("paid {} for a {}-{}", change, scorePlayer, scoreOpponent));
		}
		rewards += change;
		if (Count(after.kits) != Count(before.kits) || Count(after.balls) != Count(before.balls)) {
			faults.push_back("a match opened a kit or a ball");
		}
	}
	// The sums follow each step's own change, so what this catches is money that moved between two
	// steps or rose during a purchase.
	if (after.money != start + rewards - purchases) {
		faults.push_back(fmt::format("money {} is not {} + {} - {}", after.money, start, rewards, purchases));
	}
	if (AnUnlockClosed(before.kits, after.kits) || AnUnlockClosed(before.balls, after.balls) || AnUnlockClosed(before.challenges, after.challenges)) {
		faults.push_back("an unlock was taken back");
	}
	const int challengesOpened = Count(after.challenges) - Count(before.challenges);
	if (challengesOpened > (step == Step::Challenge ? 1 : 0)) {
		faults.push_back(fmt::format("{} challenges opened by a {}", challengesOpened, ToString(step)));
	}
	// The tournament: off at stage 0, or running on the user's own draw at stage 0-2.
	if (after.status == 0 ? after.stage != 0 : (after.stage < 0 || after.stage >= career::kTournamentOpponents || !after.drawFits)) {
		faults.push_back(fmt::format("tournament status {} at stage {}{}", after.status, after.stage, after.drawFits ? "" : ", its draw not the team's"));
	}
	// A win moves the stage on, say from 0 to 1, the last win returns it to 0, and a draw or a
	// loss leaves it.
	const int expectedStage = step != Step::Tournament ? before.stage
							: wonTournament		   ? 0
							: scorePlayer > scoreOpponent ? before.stage + 1
														  : before.stage;
	if ((before.status == 1 || step == Step::Tournament) && after.stage != expectedStage) {
		faults.push_back(fmt::format("tournament stage {} after {}, expected {}", after.stage, before.stage, expectedStage));
	}
}

} // namespace soak
