#pragma once
// PanelPresser: the person at the match's flow screens: closes each tutorial screen, starts the
// second half from the half-time panel and continues from the full-time panel, each after a
// moment of reading, pressing the buttons by name as --press does (engine::UiDriver::Press: only
// once a person could, through the UI as a finger would).

#include <string>

namespace app {

class PanelPresser {
public:
	static constexpr float kReadSeconds = 1.0f;		// real seconds a panel is looked at first

	enum class Pressed { Nothing, TutorialClose, SecondHalf, Continue };

	// Before each frame: presses what a person would press now.
	Pressed				Think(float realSeconds);

private:
	bool				Ready(const std::string &path, float realSeconds);

	std::string			watching;		// the button being read
	float				seen = 0.0f;
};

} // namespace app
