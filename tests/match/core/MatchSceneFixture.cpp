#include "match/core/MatchSceneFixture.h"

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "match/keeper/Game.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "scenes/GamePlayScene.h"

namespace matchtest {

void MatchSceneFixture::SetUp() {
	testkit::ResetRun();
	career::GameValues::MatchTutorial = 0;		// a player who has seen the tutorials
	career::GameValues::PaneltyTutorial = 0;
	eng = std::make_unique<testkit::HeadlessEngine>(1.0f / 60.0f, 7);
	app::InstallGameServices(eng->Get(), true);
	subscription = game::MatchEvents::Raised().Subscribe([this](const game::MatchEvent &e) { events.push_back(e); });
	// A new quick match, as the menu leaves the store.
	engine::SettingsStore::SetInt(career::keys::is_match_start, 1);
	engine::SettingsStore::SetString(career::keys::isHalfTime, "False");
}

void MatchSceneFixture::TearDown() {
	game::MatchEvents::Raised().Unsubscribe(subscription);
	eng.reset();
	testkit::ResetRun();
}

void MatchSceneFixture::Begin() {
	eng->StartScene("GamePlayTest", scenes::BuildGamePlay);
	Step();
	match = game::FindMatchState();
	ball = eng->Scene().FindFirst<game::Sphere>();
	body = ball->Body();
	ASSERT_NE(match, nullptr);
	ASSERT_NE(body, nullptr);
}

bool MatchSceneFixture::StepUntilState(game::InGameState state, float seconds) {
	return eng->StepUntil([&] { return match->state == state; }, static_cast<int>(seconds * 60.0f) + 1);
}

engine::GameObject &MatchSceneFixture::Object(const std::string &name) const {
	engine::GameObject *o = eng->Scene().Find(name);
	EXPECT_NE(o, nullptr) << name;
	return *o;
}

game::Player_Script &MatchSceneFixture::Player(const std::string &name) const {
	return *Object(name).GetComponent<game::Player_Script>();
}

game::GoalKeeper_Script &MatchSceneFixture::Keeper(bool user) const {
	return *Object(user ? "GoalKeeper_User" : "GoalKeeper_Oponent").GetComponent<game::GoalKeeper_Script>();
}

engine::ScriptedInput &MatchSceneFixture::Input() const { return engine::Input::Scripted(); }

void MatchSceneFixture::PlaceBall(const Vec3 &position, const Vec3 &velocity) {
	ball->owner = nullptr;
	body->SetKinematic(false);
	ball->GetTransform().SetPosition(position);
	body->SetVelocity(velocity);
}

void MatchSceneFixture::KickOut(const Vec3 &from, const Vec3 &velocity, engine::GameObject *toucher) {
	PlaceBall(from, velocity);
	match->lastTouched = toucher;
}

int MatchSceneFixture::EventCount(game::MatchEventKind kind) const {
	int n = 0;
	for (const game::MatchEvent &e : events) {
		n += e.kind == kind ? 1 : 0;
	}
	return n;
}

} // namespace matchtest
