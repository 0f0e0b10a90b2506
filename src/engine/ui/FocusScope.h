#pragma once
// FocusScope: a screen or panel whose buttons the keyboard and game pad move between. While it
// is the top-most scope shown, arrows / d-pad move the focus among its Selectables, the confirm
// key presses the focused one and the back key raises onBack; the game's own buttons are held
// back meanwhile (a key that closes a panel does not also act in the game behind it).
// Dialog: a modal scope. It wins over every screen under it, takes the back key first (closing
// itself unless onBack says otherwise), and its backdrop stops presses reaching what lies below.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Selectable;

class FocusScope : public Component {
public:
						~FocusScope() override;

	Selectable *		firstSelected = nullptr;	// focus on opening; else the first in reading order
	bool				modal = false;
	Event<>				onBack;					// the back key; with no listener it passes to the game

	// What the back key does here; false when it is left to the game.
	virtual bool		Back();

protected:
	void				OnEnable() override;
};

class Dialog : public FocusScope {
public:
						Dialog() { modal = true; }

	Event<>				onClosed;

	void				Open();
	void				Close();
	bool				IsOpen() const;
	bool				Back() override;
};

} // namespace engine
