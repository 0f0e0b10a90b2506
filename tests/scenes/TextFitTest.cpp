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
#include "scenes/PaneltyScene.h"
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

std::string PathOf(const engine::GameObject &o) {
	const engine::Transform *parent = o.GetTransform().Parent();
	return parent ? PathOf(parent->Object()) + "/" + o.Name() : o.Name();
}

struct Checked {
	int					texts = 0;
	std::vector<std::string> misfits;
};

// What a label can read: its key in every language, with what the match fills in (every team's
// name in the result line, a three-figure number elsewhere); a team's name in every language;
// else the text it holds.
std::vector<std::string> TextsOf(const Label &label, const std::vector<std::string> &teams) {
	std::vector<std::string> texts;
	for (int lang = 0; lang < StringTable::LanguageCount(); ++lang) {
		if (!label.args.empty()) {
			texts.push_back(StringTable::Format(lang, label.key, label.args));
		} else if (label.key == "result.won" || label.key == "penalty.won" || (label.key.empty() && label.Object().Name().ends_with("Name"))) {
			for (const std::string &team : teams) {
				const std::string name = StringTable::Get(lang, looks::TeamNameKey(team));
				texts.push_back(label.key.empty() ? name : StringTable::Format(lang, label.key, { { name } }));
			}
		} else if (!label.key.empty()) {
			texts.push_back(StringTable::Format(lang, label.key, { { "100" } }));
		}
	}
	if (label.key.empty() && texts.empty()) {
		texts.push_back(label.text);
	}
	return texts;
}

// Every label of the running scene, measured in its rectangle on this screen.
void CheckScene(const Vec2 &screen, Checked &out) {
	const std::vector<std::string> teams = looks::TeamNames();
	for (const Label *label : engine::Scene::Current()->FindAll<Label>()) {
		const engine::UiFrame frame = engine::UiLayout::FrameOf(label->Object(), screen);
		const engine::UiRect rect = frame.ScreenRect();
		const int pixels = static_cast<int>(std::lround(label->fontSize * frame.scale.y));
		const int smallest = static_cast<int>(std::lround(label->MinFontSize() * frame.scale.y));
		const std::vector<std::string> texts = TextsOf(*label, teams);
		for (size_t i = 0; i < texts.size(); ++i) {
			if (texts[i].empty()) {
				continue;
			}
			++out.texts;
			const engine::TextFit fit = engine::FitText(texts[i], label->bold, pixels, smallest, rect.Size(), label->wrap);
			if (!fit.fits) {
				out.misfits.push_back(fmt::format("{}x{} {} \"{}\": {}x{} px in {}x{}", screen.x, screen.y, PathOf(label->Object()),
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

INSTANTIATE_TEST_SUITE_P(Scenes, TextFitTest, ::testing::Values(scenes::kGamePlay, scenes::kStartupScene, scenes::kPanelty, scenes::kMainMenu,
												 std::string_view("NewMainMenu"), std::string_view("Menu")),
						 [](const auto &info) { return std::string(info.param); });

} // namespace
