#pragma once
// Popup: the menu's dialogs: the change-team warning, the message box, the quit question and the
// insufficient-currency notice. Each starts hidden and is closed by its own controls; a dialog
// shown takes the keyboard and the back key before the panels under it.

#include "engine/core/Component.h"

#include <string>

namespace engine {
class GameObject;
class Label;
}

namespace menu {

class Popup : public engine::Component {
public:
	static inline Popup *	instance = nullptr;

	engine::GameObject *	ChangeTeamPopup = nullptr;
	engine::GameObject *	DefaultPopup = nullptr;
	engine::Label *			DefaultPopupBodyText = nullptr;
	engine::GameObject *	QuitDialog = nullptr;
	engine::GameObject *	InsufficientCashDialog = nullptr;

	void					ShowChangeTeamPopup(bool DoEnable);
	// `Body` is a string table key, so the message reads in the player's language.
	void					ShowDefaultPopup(const std::string &Body, bool DoEnable);
	void					OpenQuitDialog(bool isOpen);
	void					ShowInsufficientCash(bool isOpen);
	bool					AnyOpen() const;

	static void				ResetStatics() { instance = nullptr; }

protected:
	void					Awake() override;
	void					OnDestroy() override;
};

// The dialog sound, when the scene's sound manager is up.
void						PlayDialogSound();

} // namespace menu
