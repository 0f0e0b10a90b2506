// Every text of the game's scenes fits its label in every language, measured with the game's own
// font, on a 1280x720 screen and on a small 800x480 phone: at its size, or shrunk and wrapped by
// the labels' best-fit rule, never past it.

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/text/TextRasterizer.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"
#include "looks/TeamTable.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/startup/StartupScene.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Label;
using engine::StringTable;
using engine::Vec2;

// What fills a text's places when the scene leaves them for the match to fill.
std::vector<std::string> SampleArgs(const Label &label, const std::string &longestTeam) {
	if (!label.args.empty()) {
		return label.args;
	}
	return { label.key == "result.won" ? longestTeam : "100" };
}

std::string PathOf(const engine::GameObject &o) {
	const engine::Transform *parent = o.GetTransform().Parent();
	return parent ? PathOf(parent->Object()) + "/" + o.Name() : o.Name();
}

struct Checked {
	int					texts = 0;
	std::vector<std::string> misfits;
};

// Every label of the running scene, in every language (keys) or as it reads (names, numbers).
void CheckScene(const Vec2 &screen, Checked &out) {
	const std::vector<std::string> names = looks::TeamNames();
	const std::string longestTeam = *std::max_element(names.begin(), names.end(), [](const auto &a, const auto &b) {
		return engine::TextRasterizer::Measure(a, { 30, false }).x < engine::TextRasterizer::Measure(b, { 30, false }).x;
	});
	for (const Label *label : engine::Scene::Current()->FindAll<Label>()) {
		const engine::UiFrame frame = engine::UiLayout::FrameOf(label->Object(), screen);
		const engine::UiRect rect = frame.ScreenRect();
		const int pixels = static_cast<int>(std::lround(label->fontSize * frame.scale.y));
		const int smallest = static_cast<int>(std::lround(label->MinFontSize() * frame.scale.y));
		std::vector<std::string> texts;
		if (!label->key.empty()) {
			for (int lang = 0; lang < StringTable::LanguageCount(); ++lang) {
				texts.push_back(StringTable::Format(lang, label->key, SampleArgs(*label, longestTeam)));
			}
		} else if (label->Object().Name().ends_with("Name")) {
			texts = names;		// a team's name: every team's
		} else {
			texts = { label->text };
		}
		for (size_t i = 0; i < texts.size(); ++i) {
			if (texts[i].empty()) {
				continue;
			}
			++out.texts;
			const engine::TextFit fit = engine::FitText(texts[i], label->bold, pixels, smallest, rect.Size(), label->wrap);
			if (!fit.fits) {
				out.misfits.push_back(fmt::format("{}x{} {} [{}] \"{}\": {}x{} px in {}x{}", screen.x, screen.y,
												  PathOf(label->Object()), label->key.empty() ? "" : StringTable::LanguageAt(static_cast<int>(i))->code,
												  texts[i], fit.size.x, fit.size.y, rect.width, rect.height));
			}
		}
	}
}

class TextFitTest : public ::testing::TestWithParam<std::string_view> {
protected:
	void				SetUp() override {
							career::GameValues::Reset();
							app::InstallGameServices(eng.Get(), true);
							scenes::RegisterAll();
						}
	void				TearDown() override { engine::Screen::Set(1280, 720); }
	testkit::HeadlessEngine eng;
};

TEST_P(TextFitTest, EveryTextFitsItsLabelInEveryLanguageOnABigAndASmallScreen) {
	ASSERT_TRUE(engine::TextRasterizer::Available()) << "the game's font (DejaVu Sans) is missing";
	ASSERT_TRUE(eng.Get().StartScene(std::string(GetParam())));
	eng.Step();
	Checked checked;
	for (const Vec2 screen : { Vec2(1280, 720), Vec2(800, 480) }) {
		engine::Screen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y));
		CheckScene(screen, checked);
	}
	EXPECT_GT(checked.texts, 20);
	for (const std::string &m : checked.misfits) {
		ADD_FAILURE() << m;
	}
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextFitTest, ::testing::Values(scenes::kGamePlay, scenes::kStartupScene, scenes::kMainMenu),
						 [](const auto &info) { return std::string(info.param); });

} // namespace
