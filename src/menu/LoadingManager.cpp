#include "menu/LoadingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RunStatics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <string>

namespace menu {

using engine::GameObject;
using engine::Place;
using engine::UiNode;
using engine::Vec2;
using engine::Vec4;

LoadingManager *LoadingManager::instance = nullptr;

namespace {

const engine::RunStatics::Registrar kInstance{ "LoadingManager", engine::RunStatics::Lifetime::Scene,
											   [] { LoadingManager::instance = nullptr; } };

constexpr int			kDots = 3;
constexpr Vec4			kBackdrop(0.02f, 0.03f, 0.06f, 1.0f);
constexpr Vec4			kBarBack(1.0f, 1.0f, 1.0f, 0.15f);
constexpr Vec4			kBarFill(0.35f, 0.8f, 0.45f, 1.0f);
constexpr float			kHeldAtBuild = 0.9f;
constexpr int			kOnTop = 1000;				// the loading screen's canvas while it loads		// the share of a load before the new scene takes over

// Wires the manager to the parts Describe built under the screen.
void Wire(GameObject &screen, const std::string &levelName) {
	LoadingManager &m = screen.AddComponent<LoadingManager>();
	m.LevelName = levelName;
	engine::Transform &t = screen.GetTransform();
	if (engine::Transform *fill = t.Find("Bar/BarFill")) {
		m.loadingBar = fill->Object().GetComponent<engine::Image>();
	}
	if (engine::Transform *label = t.Find("Percent")) {
		m.loadingText = label->Object().GetComponent<engine::Label>();
	}
	for (int i = 0; i < kDots; ++i) {
		if (engine::Transform *dot = t.Find("Dots/Dot" + std::to_string(i))) {
			m.loadingImages.push_back(&dot->Object());
		}
	}
}

} // namespace

float LoadingManager::BarValue(float progress) { return engine::math::Clamp01(progress / kHeldAtBuild); }

int LoadingManager::Percent(float value) { return static_cast<int>(std::lround(value * 100.0f)); }

// Each pass hides every picture and lights picture i (i + 1) half-seconds later; a picture due
// after the next pass has begun lights after that pass's hiding, so with more than three the
// late ones come up alone at the start of the next pass. Picture i is lit when some pass j back
// lit it within the current pass: 0 <= (i + 1) * 0.5 - 2j <= seconds into the current pass.
bool LoadingManager::PictureShown(int index, float seconds) {
	if (index < 0 || seconds < 0.0f) {
		return false;
	}
	const int passes = static_cast<int>(std::floor(seconds / kPassSeconds));
	const float intoPass = seconds - passes * kPassSeconds;
	const float due = (index + 1) * kPictureSeconds;
	for (int back = 0; back <= passes; ++back) {
		const float at = due - back * kPassSeconds;
		if (at >= 0.0f && at <= intoPass + 1e-5f) {
			return true;
		}
	}
	return false;
}

UiNode LoadingManager::Describe(std::string levelName, bool shown) {
	UiNode dots = UiNode::Row("Dots").Spacing(24.0f).At(Place::Center, Vec2(0.0f, -215.0f)).Size(120.0f, 20.0f);
	for (int i = 0; i < kDots; ++i) {
		dots.Add(UiNode::Image("Dot" + std::to_string(i), "ui/circle").Size(18.0f, 18.0f).Hidden());
	}
	UiNode screen = UiNode::Panel("LoadingScreen", kBackdrop).Children({
		UiNode::Label("Title", "title.game").At(Place::Center, Vec2(0.0f, 90.0f)).Size(900.0f, 120.0f).Font(96.0f).Bold(),
		UiNode::Label("LoadingText", "loading.title").At(Place::Center, Vec2(0.0f, -30.0f)).Size(600.0f, 60.0f).Font(36.0f),
		UiNode::Element("Bar").At(Place::Center, Vec2(0.0f, -100.0f)).Size(600.0f, 26.0f).Children({
			UiNode::Image("BarBack", "ui/pill", kBarBack).Fill(),
			UiNode::Image("BarFill", "ui/pill", kBarFill).Fill().Then([](GameObject &o) {
				engine::Image &bar = *o.GetComponent<engine::Image>();
				bar.type = engine::ImageType::Filled;
				bar.fillMethod = engine::FillMethod::Horizontal;
				bar.SetFillAmount(0.0f);
			}),
		}),
		UiNode::Label("Percent", "loading.percent", { "0" }).At(Place::Center, Vec2(0.0f, -155.0f)).Size(240.0f, 50.0f).Font(30.0f),
		std::move(dots),
	});
	screen.Then([levelName](GameObject &o) { Wire(o, levelName); });
	if (!shown) {
		screen.Hidden();
	}
	return screen;
}

void LoadingManager::Awake() { instance = this; }

void LoadingManager::Start() {
	if (!LevelName.empty() && !load) {
		LoadLevel(LevelName);
	}
}

void LoadingManager::OnDestroy() {
	if (instance == this) {
		instance = nullptr;
	}
}

// On top of everything, the new scene's screens included while they are built, and taking every
// press: nothing under a loading screen is pressable.
void LoadingManager::CoverTheScreen() {
	Object().SetActive(true);
	if (auto *canvas = Object().GetTransform().Root().Object().GetComponent<engine::Canvas>()) {
		canvas->sortOrder = kOnTop;
	}
	if (auto *group = Object().GetComponent<engine::CanvasGroup>()) {
		group->alpha = 1.0f;
		group->blocksRaycasts = true;
	}
}

void LoadingManager::LoadLevel(const std::string &name) {
	if (load) {
		return;		// a second tap on the button that started it
	}
	CoverTheScreen();
	instance = this;
	ShowProgress(0.0f);
	pictureClock = 0.0f;
	ShowPictures();
	load = engine::SceneManager::LoadAsync(name, &Object());
}

void LoadingManager::Update() {
	if (!load) {
		return;
	}
	instance = this;	// the old scene's shared instances were forgotten when the build began
	pictureClock += engine::Time::UnscaledDelta();
	ShowPictures();
	ShowProgress(load->progress);
}

void LoadingManager::ShowProgress(float progress) {
	const float value = BarValue(progress);
	if (loadingBar) {
		loadingBar->SetFillAmount(value);
	}
	if (loadingText) {
		loadingText->SetKey("loading.percent", { std::to_string(Percent(value)) });
	}
}

void LoadingManager::ShowPictures() {
	const float seconds = pictureClock - kFirstPass;
	for (size_t i = 0; i < loadingImages.size(); ++i) {
		if (GameObject *image = loadingImages[i]) {
			image->SetActive(PictureShown(static_cast<int>(i), seconds));
		}
	}
}

} // namespace menu
