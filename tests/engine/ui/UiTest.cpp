/*
 * Drives the UI on a headless engine and checks layout, hit testing, input controls, change events
 * and draw order. The fixture opens a scene with one canvas on a 1920x1080 screen. Most tests
 * build elements on it through UiFactory, step the engine, act by element path through UiDriver or
 * by raw touches, then read counters, rectangles or input axes. Expected pixels are reference
 * units times 1.5, because the canvas layout is 1280x720. Screen size and the input state are
 * reached through static calls, so the fixture sets the size before the scene starts and puts it
 * back afterwards.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTouchArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiService.h"
#include "engine/ui/VirtualControls.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiTest : public ::testing::Test {
protected:
	void SetUp() override {
		Screen::Set(1920, 1080);
		engine.Get().AddService<InputService>();
		engine.Get().AddService<UiService>();
		// The tests dereference canvas without stepping first, so this callback must have run by
		// the time SetUp returns.
		engine.StartScene("ui-test", [this](Scene &scene) { canvas = &UiFactory::CreateCanvas(scene, "Canvas").Object(); });
	}
	// The screen size is static state that outlives the fixture; without this reset, later tests
	// in the same process would lay out at 1920x1080.
	void TearDown() override { Screen::Set(1280, 720); }

	testkit::HeadlessEngine engine;
	// Points at an object created in the scene, so it is usable only while that scene lives; the
	// fixture does not delete it.
	GameObject *canvas = nullptr;
};

TEST_F(UiTest, ElementsLandWhereTheirAnchorsPutThemOnAScaledScreen) {
	// 1280x720 layout on a 1920x1080 screen: everything 1.5 times larger.
	RectTransform &corner = *UiFactory::CreateElement(*canvas, "Corner", Vec2(20, 10), Vec2(100, 50)).GetComponent<RectTransform>();
	// Anchor and pivot both sit at the right edge and y = 0, so the offset is the gap to that
	// corner: 20 units become 30 px, 10 become 15 px, and the 100x50 size becomes 150x75 px.
	corner.Anchors(Vec2(1, 0), Vec2(1, 0)).Pivot(Vec2(1, 0)).Position(Vec2(-20, 10));
	EXPECT_EQ(corner.ScreenRect(), (UiRect{ 1920 - 30 - 150, 15, 150, 75 }));

	// A stretched child with margins, inside a scaled parent (scale about the parent's pivot).
	GameObject &panel = UiFactory::CreateElement(*canvas, "Panel", Vec2(0, 0), Vec2(400, 200));
	panel.GetComponent<RectTransform>()->SetScale(Vec2(0.5f));
	GameObject &inner = UiFactory::CreateElement(panel, "Inner", Vec2(0), Vec2(0));
	inner.GetComponent<RectTransform>()->Stretch(20.0f);
	// Panel: 600x300 px centred at (960, 540), halved: 300x150. Inner: 360x160 units -> 270x120 px.
	EXPECT_EQ(inner.GetComponent<RectTransform>()->ScreenRect(), (UiRect{ 960 - 135, 540 - 60, 270, 120 }));

	// A wider screen keeps the layout between matching width and matching height.
	Canvas &c = *canvas->GetComponent<Canvas>();
	// Width alone would give 2560/1280 = 2 and height alone 1080/720 = 1.5; the expected factor is
	// their geometric mean, about 1.732.
	EXPECT_NEAR(c.ScaleFactor(Vec2(2560, 1080)), std::sqrt(2.0f * 1.5f), 1e-4f);
}

TEST_F(UiTest, ClicksReachOnlyTheTopMostInteractableElement) {
	int lowClicks = 0;
	int highClicks = 0;
	Button &low = UiFactory::CreateButton(*canvas, "Low", Vec2(0), Vec2(300, 100), "low");
	// In canvas units Low spans x from -150 to 150 and High from -100 to 200, so Low's centre at 0
	// is covered while its leftmost 50 units stay free.
	Button &high = UiFactory::CreateButton(*canvas, "High", Vec2(50, 0), Vec2(300, 100), "high");
	low.onClick.Subscribe([&] { ++lowClicks; });
	high.onClick.Subscribe([&] { ++highClicks; });
	engine.Step();

	// Click reports whether the named element got the click, not whether anything did: it returns
	// false here, yet the press lands on High and raises its count.
	EXPECT_FALSE(UiDriver::Click("Low"));		// its centre lies under High
	EXPECT_EQ(lowClicks, 0);
	EXPECT_EQ(highClicks, 1);
	EXPECT_TRUE(UiDriver::Click("High/Text"));	// a label on a button clicks the button
	EXPECT_EQ(highClicks, 2);

	high.interactable = false;					// on top but locked: swallows the press
	EXPECT_FALSE(UiDriver::Click("Low"));
	EXPECT_EQ(lowClicks + highClicks, 2);

	CanvasGroup &group = high.Object().AddComponent<CanvasGroup>();
	group.blocksRaycasts = false;				// lets presses through to what lies below
	EXPECT_TRUE(UiDriver::Click("Low"));
	EXPECT_EQ(lowClicks, 1);

	high.Object().SetActive(false);
	high.interactable = true;
	EXPECT_FALSE(UiDriver::Click("High"));		// hidden elements get nothing
	EXPECT_EQ(highClicks, 2);
}

// Pressing by name presses only what a person could: nothing at all when something else would
// take the press, and every such path is listed.
TEST_F(UiTest, PressingByNameWaitsForWhatAPersonCouldPress) {
	LogCapture log;
	int clicks = 0;
	Button &low = UiFactory::CreateButton(*canvas, "Low", Vec2(0), Vec2(300, 100), "low");
	Button &high = UiFactory::CreateButton(*canvas, "High", Vec2(50, 0), Vec2(300, 100), "high");
	low.onClick.Subscribe([&] { ++clicks; });
	high.onClick.Subscribe([&] { ++clicks; });
	engine.Step();
	// Low is left out because High covers its centre. Unlike Click above, Press on a covered
	// element returns false without sending the press to whatever lies on top.
	EXPECT_EQ(UiDriver::PressablePaths(), (std::vector<std::string>{ "High" }));
	EXPECT_FALSE(UiDriver::Press("Low"));
	EXPECT_EQ(clicks, 0) << "no click lands on what lies over it";
	high.interactable = false;
	EXPECT_FALSE(UiDriver::IsPressable("High"));
	// A locked High still covers Low, so neither can be pressed until High's group stops blocking
	// raycasts.
	EXPECT_TRUE(UiDriver::PressablePaths().empty());
	high.Object().AddComponent<CanvasGroup>().blocksRaycasts = false;
	EXPECT_EQ(UiDriver::PressablePaths(), (std::vector<std::string>{ "Low" }));
	EXPECT_TRUE(UiDriver::Press("Low"));
	EXPECT_EQ(clicks, 1);
	EXPECT_TRUE(log.Contains("pressed Low"));
	EXPECT_FALSE(UiDriver::Press("Nowhere"));
}

TEST_F(UiTest, AFingerLiftedOffTheButtonIsNoClick) {
	int clicks = 0;
	Button &b = UiFactory::CreateButton(*canvas, "B", Vec2(0), Vec2(200, 100));
	b.onClick.Subscribe([&] { ++clicks; });
	engine.Step();
	const Vec2 centre = b.Object().GetComponent<RectTransform>()->ScreenRect().Center();
	ScriptedInput &s = Input::Scripted();
	s.TouchBegin(1, centre);
	engine.Step();
	EXPECT_TRUE(b.IsPressed());
	// The button is 300 px wide on this screen, so its edge is 150 px from the centre and a 600 px
	// move ends well outside it.
	s.TouchMove(1, centre + Vec2(600, 0));
	s.TouchEnd(1);
	engine.Step(3);
	EXPECT_EQ(clicks, 0);
	EXPECT_FALSE(b.IsPressed());
	// Shows that the same button does click when the touch begins and ends on it, so the zero
	// above comes from the drag and not from a dead button.
	ASSERT_TRUE(UiDriver::Tap("B"));
	engine.Step(3);
	EXPECT_EQ(clicks, 1);
}

TEST(VirtualJoystick, DragDistanceMapsToAxesWithADeadZone) {
	// One drag from the stick's centre, in the same unit as the radius, and the axes it should
	// give.
	struct Case {
		Vec2			drag;
		Vec2			axes;
	};
	// Radius 100, dead zone 0.2.
	const Case cases[] = {
		{ { 0, 0 }, { 0, 0 } },			  { { 15, 0 }, { 0, 0 } },		 { { 0, -20 }, { 0, 0 } },
		{ { 60, 0 }, { 0.5f, 0 } },		  { { 0, 100 }, { 0, 1 } },		 { { -300, 0 }, { -1, 0 } },
		{ { 60, 80 }, { 0.6f, 0.8f } },	  { { -36, 48 }, { -0.3f, 0.4f } },
	};
	for (const Case &c : cases) {
		// The dead zone applies to the drag's length, not to each axis, and the rest is rescaled
		// to run from 0 to 1. For (-36, 48) the length is 60, or 0.6 of the radius; (0.6 - 0.2) /
		// 0.8 = 0.5, and times the direction (-0.6, 0.8) that gives (-0.3, 0.4). Length 20 lies
		// exactly on the edge and gives zero; length 300 is capped at 1.
		const Vec2 v = VirtualJoystick::MapDrag(c.drag, 100.0f, 0.2f);
		EXPECT_NEAR(v.x, c.axes.x, 1e-4f) << c.drag.x << "," << c.drag.y;
		EXPECT_NEAR(v.y, c.axes.y, 1e-4f) << c.drag.x << "," << c.drag.y;
	}
}

TEST_F(UiTest, OnScreenControlsFeedTheInputState) {
	VirtualJoystick &stick = UiFactory::CreateJoystick(*canvas, "Joystick", Vec2(-400, -150), 200.0f);
	stick.deadZone = 0.2f;
	UiFactory::CreateVirtualButton(*canvas, "Pass", "pass", Vec2(400, -150), 120.0f);
	engine.Step();

	// 60 reference units right of the centre (90 px at this scale): half deflection.
	ASSERT_TRUE(UiDriver::PressAndDrag("Joystick", Vec2(90, 0)));
	engine.Step();
	EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
	EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
	// The handle follows the finger in canvas units, 90 / 1.5 = 60, without the dead zone's
	// rescaling that turns the axis into 0.5.
	EXPECT_NEAR(stick.handle->anchoredPosition.x, 60.0f, 1e-3f);
	UiDriver::Lift();
	engine.Step();
	EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

	// A tap on the pass button: down in one frame, up in the next, held in neither after.
	ASSERT_TRUE(UiDriver::Tap("Pass"));
	int downs = 0;
	int ups = 0;
	// Runs past the two frames the tap needs, so an edge reported twice or a button left held
	// would show in the totals.
	for (int i = 0; i < 5; ++i) {
		engine.Step();
		downs += Input::GetButtonDown("pass");
		ups += Input::GetButtonUp("pass");
	}
	EXPECT_EQ(downs, 1);
	EXPECT_EQ(ups, 1);
	EXPECT_FALSE(Input::GetButton("pass"));
}

TEST_F(UiTest, SlidersAndTogglesTellTheirListenersOfRealChanges) {
	// Range 0 to 10, starting at 5, whole numbers only.
	Slider &slider = UiFactory::CreateSlider(*canvas, "Music", Vec2(0), Vec2(400, 40), 0.0f, 10.0f, 5.0f, true);
	Toggle &toggle = UiFactory::CreateToggle(*canvas, "Vibrate", Vec2(0, 200), Vec2(60, 60), false);
	std::vector<float> values;
	std::vector<bool> states;
	slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });
	toggle.onValueChanged.Subscribe([&](bool on) { states.push_back(on); });
	engine.Step();

	// 7.4 is stored and reported as 7, which makes the next call a repeat; 42 is cut to 10.
	// Listeners therefore hear two values from three calls.
	slider.SetValue(7.4f);		// whole numbers
	slider.SetValue(7.0f);		// no change, no call
	slider.SetValue(42.0f);		// clamped
	EXPECT_EQ(values, (std::vector<float>{ 7.0f, 10.0f }));
	// The fill's right anchor carries the value as a share of the range, here 10/10.
	EXPECT_EQ(slider.fillRect->anchorMax.x, 1.0f);
	// A press a quarter of the way along sets the value there.
	const UiRect r = slider.Object().GetComponent<RectTransform>()->ScreenRect();
	UiDriver::ClickAt(Vec2(r.x + r.width * 0.25f, r.Center().y));
	EXPECT_EQ(slider.Value(), 3.0f);		// 2.5 rounds to the nearest whole number, away from zero

	// The check mark's enabled flag mirrors the toggle's state, so it starts off and comes on with
	// the click.
	EXPECT_FALSE(toggle.graphic->Enabled());
	UiDriver::Click("Vibrate");
	EXPECT_TRUE(toggle.IsOn());
	EXPECT_TRUE(toggle.graphic->Enabled());
	EXPECT_EQ(states, (std::vector<bool>{ true }));
}

TEST_F(UiTest, DrawListIsInDrawOrderWithGroupAlphaApplied) {
	GameObject &panel = UiFactory::CreatePanel(*canvas, "Panel", Vec4(0, 0, 0, 0.8f));
	panel.AddComponent<CanvasGroup>().alpha = 0.5f;
	Label &title = UiFactory::CreateLabel(panel, "Title", Vec2(0, 100), Vec2(400, 60), "HALF TIME", 40.0f);
	Image &bar = UiFactory::CreateImage(panel, "Power", Vec2(0), Vec2(200, 20));
	bar.type = ImageType::Filled;
	bar.SetFillAmount(0.25f);
	Canvas &overlay = UiFactory::CreateCanvas(engine.Scene(), "Overlay", 5);
	UiFactory::CreateImage(overlay.Object(), "Fader", Vec2(0), Vec2(10, 10));
	UiFactory::CreateImage(*canvas, "Hidden", Vec2(0), Vec2(10, 10)).Object().SetActive(false);
	engine.Step();

	const std::vector<UiDrawItem> items = UiDrawList::Collect();
	std::vector<std::string> names;
	for (const UiDrawItem &i : items) {
		names.push_back(i.element->Object().Name());
	}
	// A parent comes before its children and siblings follow creation order, with the second
	// canvas after the first. The inactive image is left out.
	EXPECT_EQ(names, (std::vector<std::string>{ "Panel", "Title", "Power", "Fader" }));
	// The panel's own alpha of 0.8 times the group's 0.5.
	EXPECT_NEAR(items[0].color.w, 0.4f, 1e-6f);
	EXPECT_EQ(items[1].text, "HALF TIME");
	// Font size scales with the canvas as well: 40 units times 1.5.
	EXPECT_NEAR(items[1].fontPixels, 60.0f, 1e-4f);
	EXPECT_EQ(items[2].fillAmount, 0.25f);
	EXPECT_EQ(items[1].element, &title);
}

} // namespace

namespace {

// Counts the show and hide hooks a panel's components get.
class ShowCounter : public engine::Component {
public:
	int					shown = 0;
	int					hidden = 0;

protected:
	void				OnEnable() override { ++shown; }
	void				OnDisable() override { ++hidden; }
};

TEST_F(UiTest, HidingAPanelHidesItsElementsWithTheirHooks) {
	GameObject &panel = UiFactory::CreatePanel(*canvas, "PausePanel");
	Button &resume = UiFactory::CreateButton(panel, "Resume", Vec2(0), Vec2(200, 80), "RESUME");
	// The counter sits on the button, not on the panel, so it shows that switching the parent
	// reaches the children's components.
	ShowCounter &hooks = resume.Object().AddComponent<ShowCounter>();
	int clicks = 0;
	resume.onClick.Subscribe([&] { ++clicks; });
	engine.Step();
	EXPECT_EQ(hooks.shown, 1);
	panel.SetActive(false);
	// No step lies between the switch and this check: the hooks must run inside SetActive itself.
	EXPECT_EQ(hooks.hidden, 1);
	EXPECT_FALSE(UiDriver::IsVisible("PausePanel/Resume"));
	EXPECT_FALSE(UiDriver::Click("PausePanel/Resume"));
	panel.SetActive(true);
	EXPECT_EQ(hooks.shown, 2);
	EXPECT_TRUE(UiDriver::Click("PausePanel/Resume"));
	EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

TEST_F(UiTest, ScreenTouchAreasHitTestTheirOwnRectangle) {
	// Bottom-right eighth of the screen, grown 10 px to the left.
	GameObject &o = engine.Scene().CreateObject("ShootArea");
	// The area's object is created directly in the scene, outside the canvas; its rectangle comes
	// from screen fractions plus a pixel inset.
	ScreenTouchArea &area = o.AddComponent<ScreenTouchArea>();
	area.viewport = UiRect{ 0.75f, 0.0f, 0.25f, 0.5f };
	// The viewport starts at 0.75 * 1920 = 1440 px. The inset moves the left edge to 1430 and adds
	// 10 to the width, so the right edge stays at 1920; the top is at 0.5 * 1080 = 540. Hence x =
	// 1432 hits, while x = 1420 and y = 600 miss.
	area.pixelInset = UiRect{ -10.0f, 0.0f, 10.0f, 0.0f };
	engine.Step();
	EXPECT_TRUE(area.HitTest(Vec2(1915, 10)));
	EXPECT_TRUE(area.HitTest(Vec2(1432, 500)));
	EXPECT_FALSE(area.HitTest(Vec2(1420, 500)));
	EXPECT_FALSE(area.HitTest(Vec2(1800, 600)));
	area.visible = false;
	// The same point hit before, so only the visible flag can have changed the answer.
	EXPECT_FALSE(area.HitTest(Vec2(1915, 10)));
}

} // namespace
