/*
 * Runs the real match scene headless for the tests. SetUp clears the stored state and builds the
 * engine, Begin starts the scene and caches the match, ball and body pointers, and TearDown undoes
 * both. PlaceBall, KickOut and StepUntilState go through those pointers, so Begin has to come
 * first. Match events raised along the way collect in one list, which EventCount reads.
 */
#include "match/core/MatchSceneFixture.h"

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "match/InGameState_Script.h"
#include "match/keeper/GoalKeeper_Script.h"
#include "match/player/Player_Script.h"
#include "match/recording/Game.h"
#include "match/Score.h"
#include "match/Sphere.h"
#include "scenes/GamePlayScene.h"

namespace matchtest {

void MatchSceneFixture::SetUp() {
	testkit::ResetRun();
	career::GameValues::MatchTutorial = 0;		// a player who has seen the tutorials
	career::GameValues::PaneltyTutorial = 0;
	// The frame time is fixed here: changing framesPerSecond later would alter StepUntilState's
	// limit but not the step itself.
	eng = std::make_unique<testkit::HeadlessEngine>(1.0f / framesPerSecond, 7);
	app::InstallGameServices(eng->Get(), true);
	// The callback holds this fixture, so TearDown has to unsubscribe before the fixture dies.
	subscription = match::MatchEvents::Raised().Subscribe([this](const match::MatchEvent &e) { events.push_back(e); });
	// A new quick match, as the menu leaves the store.
	engine::SettingsStore::SetInt(career::keys::is_match_start, 1);
	engine::SettingsStore::SetString(career::keys::isHalfTime, "False");
}

void MatchSceneFixture::TearDown() {
	match::MatchEvents::Raised().Unsubscribe(subscription);
	eng.reset();
	testkit::ResetRun();
}

// May be called again within a test: it starts another scene and replaces the three pointers,
// while the events list carries on.
void MatchSceneFixture::Begin() {
	eng->StartScene("GamePlayTest", scenes::BuildGamePlay);
	Step();
	match = match::FindMatchState();
	ball = eng->Scene().FindFirst<match::Sphere>();
	body = ball->Body();
	ASSERT_NE(match, nullptr);
	ASSERT_NE(body, nullptr);
}

bool MatchSceneFixture::StepUntilState(match::InGameState state, float seconds) {
	// The cast drops a part frame, so one is added: 2.5 s at 60 frames a second allows 151 frames.
	return eng->StepUntil([&] { return match->state == state; }, static_cast<int>(seconds * framesPerSecond) + 1);
}

engine::GameObject &MatchSceneFixture::Object(const std::string &name) const {
	engine::GameObject *o = eng->Scene().Find(name);
	EXPECT_NE(o, nullptr) << name;
	return *o;
}

match::Player_Script &MatchSceneFixture::Player(const std::string &name) const {
	return *Object(name).GetComponent<match::Player_Script>();
}

match::GoalKeeper_Script &MatchSceneFixture::Keeper(bool user) const {
	return *Object(user ? "GoalKeeper_User" : "GoalKeeper_Oponent").GetComponent<match::GoalKeeper_Script>();
}

engine::ScriptedInput &MatchSceneFixture::Input() const { return engine::Input::Scripted(); }

// An owned ball is carried along with its owner and a restart leaves the body kinematic, so both
// are undone before the ball is given its place and speed.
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

int MatchSceneFixture::EventCount(match::MatchEventKind kind) const {
	int n = 0;
	for (const match::MatchEvent &e : events) {
		n += e.kind == kind ? 1 : 0;
	}
	return n;
}

} // namespace matchtest
