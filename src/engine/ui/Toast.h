#pragma once
// Toast: a short notice that shows over everything and hides itself ("press back again to
// leave", "no video available"). Each Show restarts its time; it fades out over its last
// fadeSeconds. It runs on real time, so it also goes while the game is paused.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

class CanvasGroup;
class Label;

class Toast : public Component {
public:
	float				showSeconds = 2.0f;
	float				fadeSeconds = 0.3f;
	Label *				message = nullptr;		// the notice's text

	// Shows the string table's text for `key` (or a literal with ShowText) and starts the clock.
	void				Show(std::string key, std::vector<std::string> args = {});
	void				ShowText(std::string text);
	bool				Showing() const;
	float				Remaining() const { return remaining; }

protected:
	void				OnEnable() override;
	void				Update() override;

private:
	void				Restart();
	CanvasGroup &		Group();

	float				remaining = 0.0f;
};

} // namespace engine
