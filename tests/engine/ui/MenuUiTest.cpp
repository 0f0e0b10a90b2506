// The pieces menus are built of: layout groups, scroll views, focus and keys, dialogs, toasts,
// described screens and labels that read the string table.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiService.h"
#include "testkit/HeadlessEngine.h"
#include "testkit/Keys.h"
#include "testkit/TestControls.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

class MenuUiTest : public ::testing::Test {
protected:
	void SetUp() override {
		Screen::Set(1280, 720);
		input = &engine.Get().AddService<InputService>();
		input->SetControlScheme(testkit::TestControls());	// the arrows drive the axes the focus follows
		engine.Get().AddService<UiService>();
		engine.StartScene("menu-test", [this](Scene &scene) { canvas = &UiFactory::CreateCanvas(scene, "Canvas").Object(); });
	}
	void TearDown() override {
		Screen::Set(1280, 720);
		Time::SetScale(1.0f);
		StringTable::Clear();
	}

	// A key pressed for one frame and let go the next, as a person taps it.
	void Tap(KeyCode key) { testkit::TapKey(engine, key); }
	std::string Focused() const {
		const Selectable *s = UiNavigator::Get().Focused();
		return s ? s->Object().Name() : "";
	}
	UiNode Buttons(std::vector<std::string> names, std::vector<std::string> *log) {
		UiNode column = UiNode::Column("Buttons").Spacing(20.0f);
		for (const std::string &n : names) {
			column.Add(UiNode::Button(n, "key." + n, [log, n] { log->push_back(n); }));
		}
		return column;
	}

	testkit::HeadlessEngine engine;
	InputService *input = nullptr;
	GameObject *canvas = nullptr;
};

TEST_F(MenuUiTest, GroupsPlaceTheirShownChildrenInOrderWithSpacingAndPadding) {
	GameObject &column = UiScreen::Build(*canvas, UiNode::Column("List").Spacing(10.0f).Pad(Padding{ 5, 5, 20, 30 }).Children({
		UiNode::Element("A").Size(200, 50), UiNode::Element("B").Size(100, 40).Hidden(), UiNode::Element("C").Size(100, 40) }));
	// Fits its content: 20 + 50 + 10 + 40 + 30 high, as wide as the widest plus padding.
	EXPECT_EQ(column.GetComponent<RectTransform>()->sizeDelta, Vec2(210, 150));
	EXPECT_EQ(UiDriver::RectOf("List/A"), (UiRect{ 640 - 100, 360 + 75 - 20 - 50, 200, 50 }));
	EXPECT_EQ(UiDriver::RectOf("List/C"), (UiRect{ 640 - 50, 360 + 75 - 20 - 50 - 10 - 40, 100, 40 }));
	UiDriver::Find("List/B")->SetActive(true);	// shown: it takes its room, C moves down
	engine.Step();
	EXPECT_EQ(UiDriver::RectOf("List/C").y, 360 + 100 - 20 - 50 - 10 - 40 - 10 - 40);

	UiNode grid = UiNode::Grid("Kits", Vec2(100, 80), 0).Size(340, 0).Spacing(Vec2(20, 10));
	for (int i = 0; i < 10; ++i) {
		grid.Add(UiNode::Element("Kit" + std::to_string(i)));
	}
	GameObject &g = UiScreen::Build(*canvas, grid.At(Place::TopLeft));
	// 340 wide holds three 100-wide cells with 20 between; ten cells make four rows.
	EXPECT_EQ(g.GetComponent<GridLayout>()->ColumnCount(), 3);
	EXPECT_EQ(g.GetComponent<RectTransform>()->sizeDelta.y, 4 * 80 + 3 * 10);
	EXPECT_EQ(UiDriver::RectOf("Kits/Kit4"), (UiRect{ 120, 720 - 90 - 80, 100, 80 }));

	// With its columns set, a grid is as wide as they are: five balls a row, pinned right.
	UiNode balls = UiNode::Grid("Balls", Vec2(120, 120), 5).Spacing(Vec2(16, 16)).At(Place::Right, Vec2(-40, 0));
	for (int i = 0; i < 10; ++i) {
		balls.Add(UiNode::Element("Ball" + std::to_string(i)));
	}
	UiScreen::Build(*canvas, balls);
	EXPECT_EQ(UiDriver::RectOf("Balls"), (UiRect{ 1280 - 40 - (5 * 120 + 4 * 16), 360 - 128, 5 * 120 + 4 * 16, 256 }));
}

TEST_F(MenuUiTest, PlacesPinToTheScreenEdgesAtEveryShape) {
	UiScreen::Build(*canvas, UiNode::Element("Corner").At(Place::BottomRight, Vec2(-20, 20)).Size(130, 130));
	UiScreen::Build(*canvas, UiNode::Element("Top").At(Place::Top, Vec2(0, -10)).Size(700, 56));
	for (const Vec2 screen : { Vec2(1280, 720), Vec2(800, 480), Vec2(1280, 800), Vec2(800, 600), Vec2(1600, 600) }) {
		Screen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y));
		const float s = canvas->GetComponent<Canvas>()->ScaleFactor(screen);
		const UiRect corner = UiDriver::RectOf("Corner");
		EXPECT_NEAR(corner.x + corner.width, screen.x - 20 * s, 0.01f) << screen.x << "x" << screen.y;
		EXPECT_NEAR(corner.y, 20 * s, 0.01f);
		const UiRect top = UiDriver::RectOf("Top");
		EXPECT_NEAR(top.y + top.height, screen.y - 10 * s, 0.01f);
		EXPECT_NEAR(top.Center().x, screen.x / 2, 0.01f);
	}
}

TEST_F(MenuUiTest, AScrollViewClipsDragsWheelsAndBringsTheFocusIntoView) {
	std::vector<std::string> log;
	std::vector<std::string> names;
	for (int i = 0; i < 12; ++i) {
		names.push_back("Team" + std::to_string(i));
	}
	UiScreen::Build(*canvas, UiNode::Panel("Teams").Focus().Children({
		UiNode::Scroll("List", Buttons(names, &log).StretchAcross()).Size(400, 300) }));
	engine.Step();
	ScrollView &view = *UiDriver::Find("Teams/List")->GetComponent<ScrollView>();
	// 12 x 70 + 11 x 20 = 1060 of content in a 300 window.
	EXPECT_FLOAT_EQ(view.MaxOffset().y, 760.0f);

	// Out of view: not drawn and not pressable.
	EXPECT_FALSE(UiDriver::Click("Teams/Team8"));
	bool drawn = false;
	for (const UiDrawItem &item : UiDrawList::Collect()) {
		drawn = drawn || item.element->Object().Name() == "Team8";
	}
	EXPECT_FALSE(drawn);

	// A finger dragged up over a button scrolls the list and clicks nothing.
	const Vec2 at = UiDriver::RectOf("Teams/Team1").Center();
	UiEventSystem &events = UiEventSystem::Get();
	events.Press(7, at);
	events.Drag(7, at + Vec2(0, 60));
	events.Drag(7, at + Vec2(0, 200));
	events.Release(7, at + Vec2(0, 200));
	EXPECT_FLOAT_EQ(view.Offset().y, 200.0f);
	EXPECT_TRUE(log.empty());

	// The wheel over the list, one notch towards the player each.
	input->Mouse().Move(UiDriver::RectOf("Teams/List").Center());
	input->Scripted().Scroll(-2.0f);
	engine.Step();
	EXPECT_FLOAT_EQ(view.Offset().y, 360.0f);
	Tap(KeyCode::End);
	EXPECT_FLOAT_EQ(view.Offset().y, 760.0f);
	Tap(KeyCode::Home);
	EXPECT_FLOAT_EQ(view.Offset().y, 0.0f);

	// Walking down with the keys keeps the focused team in view.
	for (int i = 0; i < 6; ++i) {
		Tap(KeyCode::DownArrow);
	}
	EXPECT_EQ(Focused(), "Team6");
	const UiRect window = UiDriver::RectOf("Teams/List");
	const UiRect six = UiDriver::RectOf("Teams/Team6");
	EXPECT_GE(six.y, window.y);
	EXPECT_GT(view.Offset().y, 0.0f);
	Tap(KeyCode::Return);
	EXPECT_EQ(log, (std::vector<std::string>{ "Team6" }));
}

TEST_F(MenuUiTest, KeysAndPadWorkAScreenAndHoldTheirPressesBackFromTheGame) {
	std::vector<std::string> log;
	int backs = 0;
	UiScreen::Build(*canvas, UiNode::Panel("Pause").Focus([&] { ++backs; }).Children({
		UiNode::Row("Row").Spacing(30.0f).Children({ Buttons({ "Resume", "Restart" }, &log), Buttons({ "Menu" }, &log) }) }));
	engine.Step();
	// The first in reading order is focused; the player used no key yet, so nothing is framed.
	EXPECT_EQ(Focused(), "Resume");
	EXPECT_FALSE(UiNavigator::Get().HighlightOn());

	Tap(KeyCode::DownArrow);
	EXPECT_EQ(Focused(), "Restart");
	EXPECT_TRUE(UiNavigator::Get().HighlightOn());
	EXPECT_EQ(UiDriver::Find("Pause/Restart")->GetComponent<Button>()->CurrentTint(),
			  UiDriver::Find("Pause/Restart")->GetComponent<Button>()->highlightedColor);
	// Its frame: a little larger, just behind the button's own picture.
	const std::vector<UiDrawItem> items = UiDrawList::Collect();
	const auto frame = std::find_if(items.begin(), items.end(), [](const UiDrawItem &i) { return i.kind == UiDrawItem::Kind::Focus; });
	ASSERT_NE(frame, items.end());
	ASSERT_NE(frame + 1, items.end());
	EXPECT_EQ((frame + 1)->element, UiDriver::Find("Pause/Restart")->GetComponent<Image>());
	EXPECT_EQ(frame->rect, UiDriver::RectOf("Pause/Restart").Grown(UiNavigator::Get().highlightWidth));
	EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const UiDrawItem &i) { return i.kind == UiDrawItem::Kind::Focus; }), 1);
	Tap(KeyCode::RightArrow);
	EXPECT_EQ(Focused(), "Menu");
	Tap(KeyCode::DownArrow);			// nothing further down: focus stays
	EXPECT_EQ(Focused(), "Menu");

	// The pad: A confirms, B goes back; the game never sees "pass" while the screen is up, nor
	// when it comes back up after the screen has gone, until it is let go.
	input->Gamepads().PadButton(0, GamepadSource::Pad::A, true);
	engine.Step();
	EXPECT_EQ(log, (std::vector<std::string>{ "Menu" }));
	EXPECT_FALSE(Input::GetButton("pass"));
	UiDriver::Find("Pause")->SetActive(false);
	engine.Step();
	EXPECT_FALSE(Input::GetButton("pass"));
	EXPECT_FALSE(Input::GetButtonDown("pass"));
	input->Gamepads().PadButton(0, GamepadSource::Pad::A, false);
	engine.Step();
	input->Gamepads().PadButton(0, GamepadSource::Pad::A, true);
	engine.Step();
	EXPECT_TRUE(Input::GetButtonDown("pass"));		// no screen: the game has its button again
	input->Gamepads().PadButton(0, GamepadSource::Pad::A, false);

	UiDriver::Find("Pause")->SetActive(true);
	engine.Step();
	EXPECT_EQ(Focused(), "Resume");					// shown again: from the top
	input->Gamepads().PadButton(0, GamepadSource::Pad::B, true);
	engine.Step();
	EXPECT_EQ(backs, 1);
	EXPECT_FALSE(Input::GetButton("shoot"));
	EXPECT_FALSE(Input::BackPressed());
	input->Gamepads().PadButton(0, GamepadSource::Pad::B, false);
	engine.Step();

	// A finger hides the highlight again; any pad button brings it back.
	input->Scripted().TouchBegin(3, Vec2(5, 5));
	engine.Step();
	EXPECT_FALSE(UiNavigator::Get().HighlightOn());
	input->Scripted().TouchEnd(3, Vec2(5, 5));
	input->Gamepads().PadButton(0, GamepadSource::Pad::Start, true);
	engine.Step();
	EXPECT_TRUE(UiNavigator::Get().HighlightOn());
}

TEST_F(MenuUiTest, ADialogTakesTheBackKeyBeforeTheScreenAndAScreenWithoutBackLeavesItToTheGame) {
	std::vector<std::string> log;
	GameObject &screen = UiScreen::Build(*canvas, UiNode::Panel("Home").Focus().Children({
		Buttons({ "Play", "Quit" }, &log).At(Place::Left, Vec2(40, 0)) }));
	UiScreen::Build(*canvas, UiNode::Dialog("QuitDialog").Children({
		UiNode::Panel("Box").At(Place::Right).Size(400, 300).Children({ Buttons({ "Yes", "No" }, &log) }) }));
	engine.Step();
	Dialog &quit = *UiDriver::Find("QuitDialog")->GetComponent<Dialog>();
	EXPECT_FALSE(quit.IsOpen());

	// The screen has no back of its own: the key reaches the game.
	input->Keyboard().KeyDown(KeyCode::Escape);
	engine.Step();
	EXPECT_TRUE(Input::BackPressed());
	input->Keyboard().KeyUp(KeyCode::Escape);
	engine.Step();

	Tap(KeyCode::DownArrow);
	EXPECT_EQ(Focused(), "Quit");
	quit.Open();
	engine.Step();
	EXPECT_EQ(UiNavigator::Get().ActiveScope(), &quit);
	EXPECT_EQ(Focused(), "Yes");
	EXPECT_FALSE(UiDriver::Click("Home/Play"));		// the backdrop stops presses below it
	input->Keyboard().KeyDown(KeyCode::Escape);
	engine.Step();
	EXPECT_FALSE(quit.IsOpen());
	EXPECT_FALSE(Input::BackPressed());				// taken by the dialog
	input->Keyboard().KeyUp(KeyCode::Escape);
	engine.Step();
	EXPECT_EQ(Focused(), "Quit");					// back where the player was
	EXPECT_TRUE(screen.ActiveInHierarchy());
	EXPECT_TRUE(log.empty());
}

TEST_F(MenuUiTest, AToastHidesItselfOnRealTimeEvenWhilePaused) {
	UiScreen::Build(*canvas, UiNode::Toast("Notice", 3.0f));
	engine.Step();
	Toast &toast = *UiDriver::Find("Notice")->GetComponent<Toast>();
	EXPECT_FALSE(toast.Showing());
	Time::SetScale(0.0f);
	toast.Show("notice.again");
	engine.Step(60);
	EXPECT_TRUE(toast.Showing());
	engine.Step(130);
	EXPECT_FALSE(UiDriver::Find("Notice")->ActiveSelf());
	toast.Show("notice.again");						// every showing starts the time again
	engine.Step(170);
	EXPECT_TRUE(toast.Showing());
}

TEST_F(MenuUiTest, ButtonsKeepShortPathsThroughGroupsAndLabelsFollowTheLanguage) {
	StringTable::AddLanguage("en", "pause.resume = RESUME\nresult.won = {0}  WON THE MATCH\n");
	StringTable::AddLanguage("de", "pause.resume = WEITER\nresult.won = {0} GEWINNT\n");
	std::vector<std::string> log;
	UiScreen::Build(*canvas, UiNode::Panel("PausePanel").Focus().Children({
		UiNode::Column("Buttons").Children({ UiNode::Button("ResumeButton", "pause.resume", [&] { log.push_back("resume"); }) }),
		UiNode::Label("Result", "result.won", { "Brazil" }) }));
	engine.Step();
	GameObject *resume = UiDriver::Find("PausePanel/ResumeButton");
	ASSERT_NE(resume, nullptr);
	EXPECT_EQ(UiDriver::PathOf(*resume), "PausePanel/ResumeButton");
	EXPECT_TRUE(UiDriver::Click("PausePanel/ResumeButton"));
	EXPECT_EQ(log.size(), 1u);

	const Label &text = *UiDriver::Find("PausePanel/ResumeButton/Text")->GetComponent<Label>();
	const Label &result = *UiDriver::Find("PausePanel/Result")->GetComponent<Label>();
	EXPECT_EQ(text.Shown(), "RESUME");
	EXPECT_EQ(result.Shown(), "Brazil  WON THE MATCH");
	StringTable::SetLanguage("de");
	EXPECT_EQ(text.Shown(), "WEITER");
	EXPECT_EQ(result.Shown(), "Brazil GEWINNT");
}

} // namespace
