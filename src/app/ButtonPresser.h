#pragma once
// ButtonPresser: the command line's hands on the menus: presses the buttons named by --press, one
// after another, each as soon as a person could (shown, interactable, nothing over it) and after
// it has stood so for a whole frame, through the UI event system as a click would.
//
// A button that does not become pressable within kWaitSeconds of the run (or before the run's
// last frame) fails the run, named in the log; the runner then exits with kFailedExit.

#include "app/CommandLine.h"
#include "app/FrameLoop.h"

#include <optional>

#include <string>
#include <string_view>
#include <vector>

namespace app {

class ButtonPresser : public FrameObserver {
public:
	// Run time a button may take to come up: a whole match of the longest length with its replays,
	// so full time's CONTINUE can be pressed after a match the autoplay plays.
	static constexpr float kWaitSeconds = 3600.0f;
	static constexpr float kAfterLast = 1.0f;		// run time played after the last press (unbounded runs)
	static constexpr int kFailedExit = 3;

	// `paths`: "Screen/Button;Screen/Other" as the command line gives it; `endAfterLast`: the run
	// has no frame bound of its own and ends a moment after the last press.
						ButtonPresser(std::string_view paths, bool endAfterLast);

	static std::vector<std::string> Split(std::string_view paths);

	Verdict				BeforeFrame(const LoopFrame &frame) override;
	Verdict				AfterFrame(const LoopFrame &frame) override;
	// After the run: a failure has been logged once when a button was never pressed.
	bool				Failed();
	bool				Done() const { return next == paths.size(); }

private:
	std::vector<std::string> paths;
	size_t				next = 0;
	bool				endAfterLast;
	bool				ready = false;		// the next button stood pressable at the last frame's end
	float				waited = 0.0f;
	float				sinceLast = 0.0f;
	bool				timedOut = false;
	bool				reported = false;
};

// ButtonLister: --list-buttons: prints every button a person could press, once per scene, as it
// comes up ("# <scene>" before each scene's).
class ButtonLister : public FrameObserver {
public:
	Verdict				AfterFrame(const LoopFrame &frame) override;

private:
	std::string			scene;
	std::vector<std::string> listed;
};

// CommandLineButtons: the --press and --list-buttons observers of one run, as every runner adds them.
class CommandLineButtons {
public:
	// `endAfterLast`: the run has no frame bound and ends a moment after the last press.
						CommandLineButtons(const Options &options, bool endAfterLast);

	void				Watch(FrameLoop &loop);
	// 0, or ButtonPresser::kFailedExit when a button was never pressed (logged).
	int					ExitCode();

private:
	std::optional<ButtonPresser> presser;
	std::optional<ButtonLister> lister;
};

} // namespace app
