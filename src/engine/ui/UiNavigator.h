#pragma once
// UiNavigator: works the UI without a pointer. Inside the top-most FocusScope shown (a Dialog
// before any screen; among equals the one drawn last) one Selectable holds the focus:
//   the "Horizontal" / "Vertical" axes (arrows, WASD, d-pad, stick) move it to the nearest element
//   that way, repeating while held; a focused slider takes left and right itself;
//   "submit" (Enter, pad A) presses it;
//   "back" or "cancel" (Escape, the device back key, pad B) goes to the scope's Back.
// While a scope is shown every named button of the frame is held back from the game until it is
// released, except a back key the scope leaves to the game. The focused element is highlighted
// while the player uses keys or a pad; a finger or the mouse hides the highlight again.
//
// The UI's input stage runs it after the on-screen controls, with the frame not yet merged.

#include "engine/core/MathUtil.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct InputFrame;
class FocusScope;
class GameObject;
class Selectable;

class UiNavigator {
public:
	static constexpr float kAxisThreshold = 0.5f;
	static constexpr float kFirstRepeat = 0.45f;	// seconds a direction is held before it repeats
	static constexpr float kRepeat = 0.12f;

	static UiNavigator &Get();

	std::string			horizontalAxis = "Horizontal";
	std::string			verticalAxis = "Vertical";
	std::string			submitButton = "submit";
	std::vector<std::string> backButtons = { "back", "cancel" };
	Vec4				highlightColour = Vec4(1.0f, 0.8f, 0.15f, 1.0f);	// the frame round the focus
	float				highlightWidth = 4.0f;		// reference units

	// One input stage: `realDelta` paces the repeat.
	void				Process(InputFrame &frame, float realDelta);

	FocusScope *		ActiveScope() const { return scope; }
	Selectable *		Focused() const { return focused; }
	bool				HighlightOn() const { return highlight && focused; }
	void				Focus(Selectable *s);

	// The commands themselves, on the active scope (tests and scripts may call them).
	bool				Move(const Vec2 &direction);
	bool				Submit();
	bool				Back();

	// The scope and element candidates, as Process sees them.
	static FocusScope *	TopScope();
	static std::vector<Selectable *> Candidates(const FocusScope &scope);

	void				ScopeOpened(FocusScope *s);
	void				Forget(const Selectable *s);
	void				Forget(const FocusScope *s);
	// A new scene: no scope, no focus.
	void				SceneChanged();
	// A new engine: nothing at all.
	void				Reset();

private:
	struct Edge {
		bool			was = false;
		bool			Down(bool now) { const bool d = now && !was; was = now; return d; }
	};
	void				EnsureFocus();
	int					DirectionPressed(const InputFrame &frame, float realDelta);
	void				HoldBackButtons(InputFrame &frame, bool backLeftToGame);
	// Some named button went down this frame (a pad's Start, say).
	bool				NewlyHeld(const InputFrame &frame);
	void				Reveal(Selectable &s);

	FocusScope *		scope = nullptr;
	Selectable *		focused = nullptr;
	std::map<const FocusScope *, Selectable *> remembered;	// focus to return to per scope
	bool				highlight = false;
	Edge				submitEdge;
	Edge				backEdge;
	int					heldDirection = -1;		// 0 right, 1 up, 2 left, 3 down; -1 none
	float				repeatIn = 0.0f;
	std::vector<std::string> heldBack;		// buttons kept from the game until released
	std::vector<std::string> wasHeld;		// the named buttons held at the last stage
};

} // namespace engine
