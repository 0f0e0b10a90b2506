#pragma once
// PenaltyFixture: a headless engine with the game's services and the real shoot-out scene, on a
// fresh in-memory career with the user's team 3 against team 11.

#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace penalty {
class PaneltyGamePlay;
class ShootAI;
class GoalDetermine;
}

namespace penaltytest {

class PenaltyTest : public ::testing::Test {
public:
	static constexpr int	kUserTeam = 3;
	static constexpr int	kOpponentTeam = 11;

protected:
	void				SetUp() override;
	void				TearDown() override;

	static void			ResetRun();
	// The scene "Panelty" with its own timing, started and stepped once.
	void				StartShootOut();
	testkit::HeadlessEngine &Engine() { return *headless; }
	penalty::PaneltyGamePlay &Flow();
	penalty::ShootAI &Ball();
	penalty::GoalDetermine &Judge();
	static std::string	TextOf(const std::string &path);
	static std::string	SpriteOf(const std::string &path);
	// Puts the ball at a point with a velocity, as if it flew there.
	void				PlaceBall(const engine::Vec3 &at, const engine::Vec3 &velocity = engine::Vec3(0.0f));

	float				frameSeconds = 1.0f / 60.0f;
	std::unique_ptr<testkit::HeadlessEngine> headless;
};

} // namespace penaltytest
