// The hall's moving looks: the advertising boards turning through their panels on the clock the
// game runs, and the court's surface drawn from the hall's schemes.

#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "looks/BannerControl.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BannerControl, ShowsPanelOneNineSecondsThenEachPanelTenAndWrapsAfterTheLast) {
	testkit::HeadlessEngine engine(0.02f);
	auto material = engine::Material::Create();
	looks::BannerControl *banner = nullptr;
	engine.StartScene("boards", [&](engine::Scene &scene) {
		banner = &scene.CreateObject("Boards").AddComponent<looks::BannerControl>();
		banner->material = material;
		banner->stayTime = 10.0f;
		banner->waitPeriod = 0.0f;
		banner->panels = 4;
	});
	// Seconds from the start, and the offset the board shows then (each panel a quarter).
	struct Sample {
		float			at;
		float			offset;
	};
	const Sample samples[] = {
		{ 8.9f, 0.0f },			// panel 1, its first count at once: nine seconds
		{ 11.6f, 0.25f },		// scrolled on in 2.5 s
		{ 21.4f, 0.25f },		// panel 2 for ten seconds
		{ 24.1f, 0.5f },
		{ 34.0f, 0.5f },
		{ 36.6f, 0.75f },
		{ 46.4f, 0.75f },
		{ 49.2f, 0.0f },		// past panel 4 the repeat of panel 1, offset back to 0
		{ 58.9f, 0.0f },
		{ 61.6f, 0.25f },		// and round again
	};
	float now = 0.0f;
	for (const Sample &s : samples) {
		engine.StepSeconds(s.at - now);
		now = s.at;
		EXPECT_NEAR(material->textureOffset.y, s.offset, 0.011f) << "at " << s.at << " s";
	}
	// Halfway through a scroll the board sits between two panels.
	engine.StepSeconds(71.5f + 1.25f - now);
	EXPECT_GT(material->textureOffset.y, 0.27f);
	EXPECT_LT(material->textureOffset.y, 0.48f);
}

TEST(BannerControl, AStayBelowATenthOfASecondMeansTen) {
	testkit::HeadlessEngine engine(0.02f);
	looks::BannerControl *banner = nullptr;
	engine.StartScene("boards", [&](engine::Scene &scene) {
		banner = &scene.CreateObject("Boards").AddComponent<looks::BannerControl>();
		banner->stayTime = 0.05f;
	});
	engine.Step();
	EXPECT_FLOAT_EQ(banner->stayTime, 10.0f);
}

TEST(Groundchange, DrawsEverySchemeOverManyStartsAndPaintsTheCourtWithIt) {
	std::set<int> seen;
	for (uint32_t seed = 1; seed <= 30; ++seed) {
		testkit::HeadlessEngine engine(0.02f, seed);
		auto material = engine::Material::Create();
		looks::Groundchange *ground = nullptr;
		engine.StartScene("court", [&](engine::Scene &scene) {
			ground = &scene.CreateObject("Court").AddComponent<looks::Groundchange>();
			ground->ground_m = material;
		});
		engine.Step();
		ASSERT_GE(ground->Chosen(), 0);
		ASSERT_LT(ground->Chosen(), looks::CourtLayout::kSchemeCount);
		EXPECT_NE(material->mainTexture, nullptr);
		seen.insert(ground->Chosen());
	}
	EXPECT_EQ(seen.size(), static_cast<size_t>(looks::CourtLayout::kSchemeCount));
}

// The hall's floor keeps its colour at half time, though the draw is still made, and the next
// match draws afresh.
TEST(Groundchange, TheSecondHalfKeepsTheFirstHalfsCourt) {
	testkit::HeadlessEngine engine(0.02f, 5);
	auto material = engine::Material::Create();
	auto start = [&] {
		looks::Groundchange *ground = nullptr;
		engine.StartScene("court", [&](engine::Scene &scene) {
			ground = &scene.CreateObject("Court").AddComponent<looks::Groundchange>();
			ground->ground_m = material;
		});
		engine.Step();
		return ground->Chosen();
	};
	career::SetSecondHalf(false);
	const int first = start();
	career::SetSecondHalf(true);
	for (int half = 0; half < 8; ++half) {
		EXPECT_EQ(start(), first);
	}
	career::SetSecondHalf(false);
	std::set<int> later;
	for (int match = 0; match < 8; ++match) {
		later.insert(start());
	}
	EXPECT_GT(later.size(), 1u);
}

} // namespace
