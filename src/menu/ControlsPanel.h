#pragma once
// ControlsPanel: the controls screen: every action of the game with its keys, and a way to give
// an action another key. CHANGE waits for the next key pressed (Escape gives up); the key then
// works that action alone and is kept for the next runs.

#include "engine/core/Component.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Label;
}

namespace menu {

class ControlsPanel : public engine::Component {
public:
	static constexpr size_t	kActions = 7;

	engine::GameObject *	Screen = nullptr;				// the panel itself
	std::array<engine::Label *, kActions> KeysText{};	// the keys of each action, in kControlActions order
	engine::Label *			Prompt = nullptr;			// "Press a key for ..."

	void					Open(bool isOpen);
	void					BeginRebind(size_t action);
	void					CancelRebind();
	bool					Waiting() const { return waitingFor < kActions; }
	void					ResetToDefaults();
	void					Refresh();

protected:
	void					Update() override;

private:
	size_t					waitingFor = kActions;
	long					askedAt = -1;		// the frame the player asked (its key is not the answer)
};

} // namespace menu
