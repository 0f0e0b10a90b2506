// Objects, tags, hierarchy activity and scene changes.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

int gCarried = 0;
// -1 means the next scene has not read the value; it differs both from the starting 0 and from the
// 42 written late.
int gSeenByNextScene = -1;

class Reader : public Component {
protected:
	void Awake() override { gSeenByNextScene = gCarried; }
};

// Asks for the scene change first and stores the value afterwards. If Load switched scenes on the
// spot, the reader could wake before 42 was written.
class Changer : public Component {
protected:
	void Update() override {
		SceneManager::Load("next");
		gCarried = 42;	// written after the request, still within the frame
	}
};

TEST(SceneTest, TagLookupsKeepCreationOrderAndSkipInactive) {
	testkit::HeadlessEngine engine;
	engine.StartScene("tags", [](Scene &s) {
		for (const char *n : { "p1", "x", "p2", "p3" }) {
			// Tags go by first letter, so "x" becomes a ball between the players and shows that
			// other tags are passed over without upsetting the order.
			s.CreateObject(n).SetTag(n[0] == 'p' ? "PlayerTeam1" : "Ball");
		}
	});
	auto team = GameObject::FindGameObjectsWithTag("PlayerTeam1");
	ASSERT_EQ(team.size(), 3u);
	EXPECT_EQ(team[0]->Name(), "p1");
	EXPECT_EQ(team[2]->Name(), "p3");
	team[1]->SetActive(false);
	EXPECT_EQ(GameObject::FindGameObjectsWithTag("PlayerTeam1").size(), 2u);
	team[0]->SetTag("PlayerSelected");
	// p1 now has another tag and p2 is inactive, which leaves p3 as the first match.
	EXPECT_EQ(GameObject::FindWithTag("PlayerTeam1")->Name(), "p3");
}

TEST(SceneTest, ParentSwitchedOffSwitchesOffChildren) {
	testkit::HeadlessEngine engine;
	GameObject *parent = nullptr, *child = nullptr;
	engine.StartScene("tree", [&](Scene &s) {
		parent = &s.CreateObject("parent");
		child = &s.CreateObject("child", parent);
	});
	parent->SetActive(false);
	// Each object keeps its own switch; activity in the hierarchy is worked out from it and the
	// parents. That is why the child comes back by itself when the parent does.
	EXPECT_TRUE(child->ActiveSelf());
	EXPECT_FALSE(child->ActiveInHierarchy());
	parent->SetActive(true);
	EXPECT_TRUE(child->ActiveInHierarchy());
	EXPECT_EQ(parent->GetTransform().Find("child"), &child->GetTransform());
}

TEST(SceneTest, ValuesStoredAfterTheRequestReachTheNextScene) {
	testkit::HeadlessEngine engine;
	gCarried = 0;
	gSeenByNextScene = -1;
	SceneManager::Register("next", 7, [](Scene &s) { s.CreateObject("reader").AddComponent<Reader>(); });
	GameObject *keeper = nullptr;
	engine.StartScene("first", [&](Scene &s) {
		s.CreateObject("changer").AddComponent<Changer>();
		// Marked to survive the change. The same pointer must be found in the next scene, so the
		// object is carried over and not rebuilt.
		keeper = &s.CreateObject("run-long");
		keeper->KeepAcrossScenes();
	});
	engine.Step();	// requests the change; applied at the end of this frame
	EXPECT_EQ(SceneManager::ActiveName(), "next");
	EXPECT_EQ(engine.Scene().BuildIndex(), 7);
	EXPECT_EQ(engine.Scene().Find("changer"), nullptr);
	EXPECT_EQ(engine.Scene().Find("run-long"), keeper);
	// Gives the new scene a frame of its own, by the end of which the reader has woken and copied
	// the value.
	engine.Step();
	EXPECT_EQ(gSeenByNextScene, 42);
}

TEST(SceneTest, BackgroundLoadReportsProgressThenActivates) {
	testkit::HeadlessEngine engine;
	SceneManager::Register("menu", 1, [](Scene &s) { s.CreateObject("menu-root"); });
	engine.StartScene("loading", [](Scene &) {});
	auto op = SceneManager::LoadAsync("menu");
	// Holds the load back: progress stops at 0.9 and the old scene stays active however many
	// frames pass, until this is set to true.
	op->allowSceneActivation = false;
	engine.Step(10);
	EXPECT_FLOAT_EQ(op->progress, 0.9f);
	EXPECT_FALSE(op->done);
	EXPECT_EQ(SceneManager::ActiveName(), "loading");
	op->allowSceneActivation = true;
	engine.Step();
	EXPECT_TRUE(op->done);
	EXPECT_EQ(SceneManager::ActiveName(), "menu");
}

// Counts wake-ups and updates over all its instances in static fields, so a test has to zero them
// before it starts.
class Sleeper : public Component {
public:
	static inline int	awake = 0;
	static inline int	frames = 0;

protected:
	void				Awake() override { ++awake; }
	void				Update() override { ++frames; }
};

// A scene built in steps loads one step a frame behind the object shown meanwhile: the old scene
// goes at once, the new one's objects sleep until the last step is in and one frame has shown
// the full bar, then the shown object goes and the new scene takes over, whole.
TEST(SceneTest, ABackgroundLoadBuildsStepByStepBehindTheShownObjectThenWakesWhole) {
	testkit::HeadlessEngine engine;
	Sleeper::awake = Sleeper::frames = 0;
	// Makes a build step that creates one object with the given name. The inner lambda copies only
	// the pointer, which is enough because the names are string literals.
	const auto piece = [](const char *name) { return [name](Scene &s) { s.CreateObject(name).AddComponent<Sleeper>(); }; };
	// The registered builder refers to the local helper above, so it must be unregistered before
	// this test returns.
	SceneManager::RegisterSteps("stepped", 5, [&] {
		return std::vector<SceneStep>{ { piece("a"), 1.0f }, { piece("b"), 1.0f }, { piece("c"), 2.0f } };
	});
	GameObject *screen = nullptr;
	engine.StartScene("old", [&](Scene &s) {
		s.CreateObject("old-thing");
		screen = &s.CreateObject("screen");
		// The bar is a child of the screen, and the bar is what the load is told to show. Keeping
		// it therefore means keeping its root too, and both go together at the end.
		s.CreateObject("bar", screen).AddComponent<Sleeper>();
	});
	engine.Step();
	ASSERT_EQ(Sleeper::awake, 1);
	auto op = SceneManager::LoadAsync("stepped", engine.Scene().Find("bar"));
	// Progress is 0.9 times the weight built so far over the total of 4: 1/4 gives 0.225, 2/4
	// gives 0.45 and 4/4 gives 0.9. The last tenth is left for activation.
	const float expected[] = { 0.225f, 0.45f, 0.9f };	// the frame after the last step shows it whole
	for (const float progress : expected) {
		engine.Step();
		EXPECT_FLOAT_EQ(op->progress, progress);
		EXPECT_FALSE(op->done);
		EXPECT_EQ(engine.Scene().Find("old-thing"), nullptr) << "the old scene goes when the build begins";
		EXPECT_NE(engine.Scene().Find("bar"), nullptr) << "the shown object stays through the build";
		EXPECT_EQ(Sleeper::awake, 1) << "the new scene's objects sleep until it is whole";
	}
	// The bar is the only instance awake up to here, so these frames are all its own.
	const int barFrames = Sleeper::frames;
	EXPECT_GE(barFrames, 3) << "the shown object keeps running";
	engine.Step();
	EXPECT_TRUE(op->done);
	EXPECT_FLOAT_EQ(op->progress, 1.0f);
	EXPECT_EQ(SceneManager::ActiveName(), "stepped");
	EXPECT_EQ(engine.Scene().Find("screen"), nullptr) << "the shown object goes with its root";
	engine.Step();
	// The bar's wake-up from the old scene plus one each for a, b and c.
	EXPECT_EQ(Sleeper::awake, 4);
	EXPECT_NE(engine.Scene().Find("c"), nullptr);

	// A load at once, asked for in the middle of a build, drops the build and its shown object.
	engine.StartScene("old", [&](Scene &s) { s.CreateObject("screen"); });
	SceneManager::Register("plain", 6, [](Scene &s) { s.CreateObject("plain-root"); });
	op = SceneManager::LoadAsync("stepped", engine.Scene().Find("screen"));
	// Runs the first build step, so there is a half-built scene to drop when the immediate load
	// arrives.
	engine.Step();
	SceneManager::Load("plain");
	engine.Step();
	EXPECT_EQ(SceneManager::ActiveName(), "plain");
	EXPECT_EQ(engine.Scene().Find("screen"), nullptr);
	EXPECT_EQ(engine.Scene().Find("a"), nullptr);
	// The dropped build must not leave the hold on creations behind for the scene that replaced
	// it.
	EXPECT_FALSE(engine.Scene().CreationsHeld());
	SceneManager::Unregister("stepped");
	SceneManager::Unregister("plain");
}

TEST(RandomTest, RangesAndSeeds) {
	Random::InitState(9);
	int seenLow = 0, seenHigh = 0;
	for (int i = 0; i < 20000; ++i) {
		const int v = Random::Range(0, 3);
		ASSERT_GE(v, 0);
		ASSERT_LT(v, 3);	// the upper end is excluded
		// The comparison adds 1 or 0. With three equally likely values each should come up about
		// 6667 times in 20000 draws, so 6000 leaves ample room.
		seenLow += v == 0;
		seenHigh += v == 2;
		const float f = Random::Range(-1.0f, 1.0f);
		ASSERT_GE(f, -1.0f);
		// Unlike the integer range, the float range may return its upper end.
		ASSERT_LE(f, 1.0f);
	}
	EXPECT_GT(seenLow, 6000);
	EXPECT_GT(seenHigh, 6000);
	Random::InitState(5);
	const float a = Random::Value();
	Random::InitState(5);
	EXPECT_EQ(a, Random::Value());
	// An empty range gives back its lower end.
	EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace

namespace {

struct Marker : engine::Component {};
// Derived from the other marker so that a query for the base type has a subclass to find.
struct OtherMarker : Marker {};

TEST(SceneTest, ComponentQueriesSeeAdditionsRemovalsAndDerivedTypes) {
	testkit::HeadlessEngine engine;
	GameObject *a = nullptr;
	engine.StartScene("query", [&](Scene &s) {
		a = &s.CreateObject("a");
		a->AddComponent<Marker>();
	});
	EXPECT_EQ(engine.Scene().FindAll<Marker>().size(), 1u);
	GameObject &b = engine.Scene().CreateObject("b");
	b.AddComponent<OtherMarker>();
	EXPECT_EQ(engine.Scene().FindAll<Marker>().size(), 2u);	// derived types count
	EXPECT_EQ(engine.Scene().FindAll<OtherMarker>().size(), 1u);
	GameObject::Destroy(a);
	// The object is not removed until the frame ends, yet finders already pass over it. What is
	// left is the derived component, seen as its base type.
	EXPECT_EQ(engine.Scene().FindFirst<Marker>(), b.GetComponent<Marker>());	// gone at once
	engine.Step();
	EXPECT_EQ(engine.Scene().FindAll<Marker>().size(), 1u);
}

// GetComponent keeps its answers; they must follow what happens to the object's components.
TEST(SceneTest, ComponentLookupsFollowAdditionsDestructionAndRemoval) {
	testkit::HeadlessEngine engine;
	GameObject *o = nullptr;
	engine.StartScene("lookups", [&](Scene &s) { o = &s.CreateObject("o"); });
	// Asked while there is nothing to find, so that an answer of none is already kept when the
	// first component is added.
	EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
	OtherMarker &derived = o->AddComponent<OtherMarker>();
	EXPECT_EQ(o->GetComponent<Marker>(), &derived) << "an answer of none is forgotten when a component comes";
	Marker &plain = o->AddComponent<Marker>();
	EXPECT_EQ(o->GetComponent<Marker>(), &derived) << "the first in order wins";
	EXPECT_EQ(o->GetComponent<OtherMarker>(), &derived);
	// Both kept answers point at this component, so removing it has to drop the one for the base
	// type as well as the one for its own.
	o->RemoveComponent(derived);
	EXPECT_EQ(o->GetComponent<Marker>(), &plain);
	EXPECT_EQ(o->GetComponent<OtherMarker>(), nullptr);

	// While an object goes, a later component's destroy step no longer finds an earlier one.
	struct Asker : Component {
		Marker **seen;
		explicit Asker(Marker **seen) : seen(seen) {}
		void OnDestroy() override { *seen = Object().GetComponent<Marker>(); }
	};
	// Starts out non-null, so the null at the end can only have been written by the destroy step.
	Marker *seen = &plain;
	// Added after the plain marker, which makes its OnDestroy the later one.
	o->AddComponent<Asker>(&seen);
	engine.Step();
	// Besides checking the setup, this makes the object keep an answer that its destruction then
	// has to forget.
	ASSERT_EQ(o->GetComponent<Marker>(), &plain);
	GameObject::Destroy(o);
	engine.Step();
	EXPECT_EQ(seen, nullptr);
}

TEST(SceneTest, ObjectsByNameFollowCreationRenamingAndDestruction) {
	testkit::HeadlessEngine engine;
	GameObject *a = nullptr, *b = nullptr;
	engine.StartScene("names", [&](Scene &s) {
		a = &s.CreateObject("Text");
		b = &s.CreateObject("Label");
	});
	EXPECT_EQ(engine.Scene().Named("Text"), std::vector<GameObject *>{ a });
	GameObject &c = engine.Scene().CreateObject("Text");
	// b takes the name after c was created with it but is still listed before c: the object's age
	// decides, not the time of renaming.
	b->SetName("Text");
	EXPECT_EQ(engine.Scene().Named("Text"), (std::vector<GameObject *>{ a, b, &c })) << "in creation order";
	EXPECT_TRUE(engine.Scene().Named("Label").empty());
	a->SetActive(false);
	EXPECT_EQ(engine.Scene().Find("Text"), b) << "finders skip inactive objects";
	GameObject::Destroy(b);
	EXPECT_EQ(engine.Scene().Find("Text"), &c);
	engine.Step();
	// The inactive a is still listed here, although Find skips it.
	EXPECT_EQ(engine.Scene().Named("Text"), (std::vector<GameObject *>{ a, &c }));
}

} // namespace
