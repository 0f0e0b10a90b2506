/*
 * Runs the controls screen, where a key is changed in two steps. BeginRebind notes the action and
 * shows the prompt; Update then polls the keyboard on later frames and offers pressed keys to
 * GameSettings::Rebind until one is accepted. waitingFor holds this state between frames, with
 * kActions meaning that nothing is awaited. The node built at the end fills the component's
 * Screen, KeysText and Prompt.
 */
#include "menu/ControlsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/GameSettings.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::KeyCode;
using engine::Place;
using engine::UiNode;
using engine::Vec2;

// KeysText and waitingFor are indexed by position in kControlActions, so an action added there
// needs kActions raised too.
static_assert(std::size(kControlActions) == ControlsPanel::kActions);

// A pending change is dropped on opening as well as on closing, so a wait never carries over to
// the next showing.
void ControlsPanel::Open(bool isOpen) {
	CancelRebind();
	Refresh();
	Show(Screen, isOpen);
}

void ControlsPanel::BeginRebind(size_t action) {
	if (action >= kActions) {
		return;
	}
	waitingFor = action;
	// Update skips this frame, otherwise the key that pressed the CHANGE button would be taken as
	// the answer.
	askedAt = engine::Time::FrameCount();
	if (Prompt) {
		Prompt->SetKey("controls.press_key", { engine::StringTable::Get(std::string("controls.") + kControlActions[action]) });
		Prompt->Object().SetActive(true);
	}
}

void ControlsPanel::CancelRebind() {
	waitingFor = kActions;
	if (Prompt) {
		Prompt->Object().SetActive(false);
	}
}

void ControlsPanel::ResetToDefaults() {
	CancelRebind();
	GameSettings::ResetControls();
	Refresh();
}

void ControlsPanel::Refresh() {
	for (size_t i = 0; i < kActions; ++i) {
		if (KeysText[i]) {
			KeysText[i]->SetText(GameSettings::KeysOf(kControlActions[i]));
		}
	}
}

void ControlsPanel::Update() {
	if (!Waiting() || !Shown(Screen) || engine::Time::FrameCount() == askedAt) {
		return;
	}
	if (engine::Input::GetKeyDown(KeyCode::Escape)) {
		CancelRebind();
		return;
	}
	// Starts just past KeyCode::None. A key that Rebind refuses leaves the wait on, and the first
	// one accepted ends it, so one press sets one key.
	for (int k = static_cast<int>(KeyCode::None) + 1; k < engine::kKeyCount; ++k) {
		const KeyCode key = static_cast<KeyCode>(k);
		if (engine::Input::GetKeyDown(key) && GameSettings::Rebind(kControlActions[waitingFor], key)) {
			CancelRebind();
			Refresh();
			return;
		}
	}
}

namespace {

UiNode ActionRow(ControlsPanel &c, size_t i) {
	const std::string action = kControlActions[i];
	std::string name = action;
	// Gives node names such as "PassRow" from "pass"; the text keys keep the lower-case action.
	name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
	return UiNode::Row(name + "Row").Spacing(18.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
		UiNode::Label(name + "Caption", "controls." + action).Size(220.0f, 44.0f).Align(engine::TextAnchor::MiddleLeft).Colour(look::kCaption),
		UiNode::Text(name + "Keys", "").Size(300.0f, 44.0f).Bold().Keep(c.KeysText[i]),
		UiNode::Button(name + "Button", "controls.change", [&c, i] { c.BeginRebind(i); }).Size(200.0f, 52.0f),
	});
}

} // namespace

// Reached from the settings screen; the back key there gives up a change first.
UiNode ControlsPanelNode(ControlsPanel &c) {
	UiNode rows = UiNode::Column("Actions").Spacing(6.0f).ChildAlignment(engine::TextAnchor::UpperLeft).At(Place::Center, Vec2(0.0f, 30.0f));
	for (size_t i = 0; i < ControlsPanel::kActions; ++i) {
		rows.Add(ActionRow(c, i));
	}
	// Used for the panel's back key. The on-screen back button closes at once instead, and Open
	// drops a pending change there.
	auto back = [&c] {
		if (c.Waiting()) {
			c.CancelRebind();
		} else {
			c.Open(false);
		}
	};
	return MenuPanel("ControlsScreen", back).KeepObject(c.Screen).Children({
		Heading("settings.controls"),
		std::move(rows),
		UiNode::Label("Prompt", "controls.press_key", { "" }).At(Place::Bottom, Vec2(0.0f, 110.0f)).Size(760.0f, 44.0f)
			.Colour(look::kHighlight).Hidden().Keep(c.Prompt),
		UiNode::Row("Buttons").Spacing(20.0f).At(Place::Bottom, Vec2(0.0f, 30.0f)).Children({
			UiNode::Button("BackButton", "common.back", [&c] { c.Open(false); }).Size(look::kSmallButton),
			UiNode::Button("DefaultsButton", "controls.defaults", [&c] { c.ResetToDefaults(); }).Size(look::kSmallButton),
		}),
	});
}

} // namespace menu
