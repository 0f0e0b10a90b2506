#pragma once
// ScriptedInput: input planned in code, frame by frame, for tests and the autoplay.
//
// Everything set here acts from the next input stage on, exactly as a device would: axes stay
// until changed, buttons and keys stay held until released, a tap shows down in one frame and up
// in the next. Scripted touches act as a touch screen: the first finger also drives the pointer
// (mouse button 0 and mousePosition), so swipes and UI presses work through the same path.
// Actions can be planned for later frames with At/After; they run at the start of that frame's
// input stage, before the state is merged.

#include "engine/input/HeldLevel.h"
#include "engine/input/InputSource.h"
#include "engine/input/TouchTracker.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ScriptedInput : public InputSource {
public:
	using Action = std::function<void(ScriptedInput &)>;

	void				SetAxis(std::string_view name, float value);
	void				ClearAxes();
	void				Press(std::string_view button);
	void				Release(std::string_view button);
	void				Tap(std::string_view button);		// down this frame, up the next
	bool				Holds(std::string_view button) const;

	void				PressKey(KeyCode key);
	void				ReleaseKey(KeyCode key);
	void				TapKey(KeyCode key);

	void				TouchBegin(int fingerId, const Vec2 &position);
	void				TouchMove(int fingerId, const Vec2 &position);
	void				TouchEnd(int fingerId);
	void				TouchEnd(int fingerId, const Vec2 &position);
	void				TouchCancel(int fingerId);
	// Mouse wheel notches at the next input stage.
	void				Scroll(float notches) { wheel += notches; }

	// Runs `action` at the input stage of frame Time::FrameCount() == frame (now if already past).
	void				At(long frame, Action action);
	// Runs `action` `frames` input stages from now (0 = the next input stage).
	void				After(int frames, Action action);
	int					PendingActions() const { return static_cast<int>(plan.size()); }

	// Lets go of everything and forgets the plan.
	void				Clear();

	void				Contribute(InputFrame &frame) override;
	void				ReleaseAll() override;

private:
	struct Held {
		std::string		name;
		HeldLevel		level;
	};
	struct Planned {
		long			frame;
		uint64_t		order;
		Action			action;
	};
	Held &				Button(std::string_view name);
	void				RunPlan();
	void				ReportKeys(InputFrame &frame);

	std::vector<InputFrame::Axis> axes;
	std::vector<Held>	buttons;
	std::array<HeldLevel, kKeyCount> keys{};
	bool				keysIdle = true;	// no key held or waiting to show its release
	TouchTracker		touches;
	float				wheel = 0.0f;
	std::vector<Planned> plan;
	uint64_t			nextOrder = 0;
};

} // namespace engine
