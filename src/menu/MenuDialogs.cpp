/*
 * Describes the menu's modal dialogs and the back-key toast. Box supplies the common frame and
 * DialogButton the common button, so each dialog adds just its text, its actions and the pointer
 * that keeps its root object. Popup, or SettingsPanel for the reset question, later shows and
 * hides the dialog through that pointer.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toast.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"
#include "menu/Popup.h"
#include "menu/PressAgainToExit.h"
#include "menu/SettingsPanel.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

namespace {

// A dialog: a box over a dark backdrop with its text and its buttons.
UiNode Box(std::string name, UiNode body, std::vector<UiNode> buttons) {
	// Sets the body's place, size and font itself, so a caller passes a bare label, already tied
	// to its pointer if the text is to change later.
	return UiNode::Dialog(std::move(name)).Children({
		UiNode::Panel("Box", look::kBox).At(Place::Center).Size(760.0f, 340.0f).Children({
			body.At(Place::Top, Vec2(0.0f, -30.0f)).Size(680.0f, 170.0f).Font(30.0f),
			UiNode::Row("Buttons").Spacing(24.0f).At(Place::Bottom, Vec2(0.0f, 30.0f)).Children(std::move(buttons)),
		}),
	});
}

UiNode DialogButton(std::string name, std::string key, std::function<void()> action) {
	return UiNode::Button(std::move(name), std::move(key), std::move(action)).Size(look::kSmallButton);
}

} // namespace

// NoButton only hides the dialog; YesButton hands over to SetTeam, and nothing here closes the
// dialog on that path.
UiNode ChangeTeamDialog(MainManager &m, Popup &p) {
	return Box("ChangeTeamPopup", UiNode::Label("Body", "popup.change_team"), {
		DialogButton("NoButton", "common.no", [&p] { p.ShowChangeTeamPopup(false); }).First(),
		DialogButton("YesButton", "common.yes", [&m] { m.SetTeam(); }),
	}).KeepObject(p.ChangeTeamPopup);
}

// The label starts with an empty key because ShowDefaultPopup sets the text on each call. OkButton
// passes an empty body, so closing also clears the last message.
UiNode MessageDialog(Popup &p) {
	return Box("DefaultPopup", UiNode::Label("DefaultPopupBodyText", "").Keep(p.DefaultPopupBodyText), {
		DialogButton("OkButton", "common.ok", [&p] { p.ShowDefaultPopup({}, false); }).First(),
	}).KeepObject(p.DefaultPopup);
}

UiNode QuitDialog(MainManager &m, Popup &p) {
	return Box("QuitDialog", UiNode::Label("Body", "popup.quit"), {
		DialogButton("NoButton", "common.no", [&p] { p.OpenQuitDialog(false); }).First(),
		DialogButton("YesButton", "common.yes", [&m] { m.QuitApp(); }),
	}).KeepObject(p.QuitDialog);
}

UiNode InsufficientCashDialog(Popup &p) {
	return Box("InsufficientCashDialog", UiNode::Label("Body", "popup.insufficient"), {
		DialogButton("OkButton", "common.ok", [&p] { p.ShowInsufficientCash(false); }).First(),
	}).KeepObject(p.InsufficientCashDialog);
}

// This dialog's object belongs to SettingsPanel, not Popup, so it is hidden directly and
// Popup::AnyOpen does not count it.
UiNode ResetCareerDialog(SettingsPanel &s) {
	return Box("ResetDialog", UiNode::Label("Body", "popup.reset_career"), {
		DialogButton("NoButton", "common.no", [&s] { Show(s.ResetDialog, false); }).First(),
		DialogButton("YesButton", "settings.reset", [&s] { s.ResetCareer(); }),
	}).KeepObject(s.ResetDialog);
}

// requiredTime is read once here, when the toast is described; BackPressed copies it again before
// each showing, so a later change to it still counts.
UiNode PressAgainToast(PressAgainToExit &back) {
	UiNode toast = UiNode::Toast("PressAgainToast", back.requiredTime);
	toast.text = "toast.press_again";
	return toast.Keep(back.toastObj);
}

} // namespace menu
