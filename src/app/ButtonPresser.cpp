/*
 * Presses a list of buttons in turn from the frame loop's hooks, and prints the buttons that can
 * be pressed. AfterFrame looks whether the next button is pressable and the following BeforeFrame
 * presses it, so the two hand over through `ready`, `next` and `waited`. Once the loop has ended,
 * Failed turns a button left unpressed into the exit code.
 */
#include "app/ButtonPresser.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace app {

using engine::UiDriver;

std::vector<std::string> ButtonPresser::Split(std::string_view text) {
	std::vector<std::string> out;
	while (!text.empty()) {
		const size_t semicolon = text.find(';');
		// Without a semicolon, find gives npos and substr takes the whole rest. Blank parts are
		// dropped below, so "A; ;B" yields "A" and "B".
		std::string_view part = text.substr(0, semicolon);
		text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
		while (!part.empty() && part.front() == ' ') {
			part.remove_prefix(1);
		}
		while (!part.empty() && part.back() == ' ') {
			part.remove_suffix(1);
		}
		if (!part.empty()) {
			out.emplace_back(part);
		}
	}
	return out;
}

ButtonPresser::ButtonPresser(std::string_view text, bool endAfterLast) : paths(Split(text)), endAfterLast(endAfterLast) {}

FrameObserver::Verdict ButtonPresser::BeforeFrame(const LoopFrame &) {
	if (Done() || !ready) {
		return Verdict::Go;
	}
	// Cleared before the press, so a press that does not take waits until AfterFrame finds the
	// button pressable again, while `waited` keeps running.
	ready = false;
	if (UiDriver::Press(paths[next])) {
		++next;
		waited = 0.0f;
	}
	return Verdict::Go;
}

FrameObserver::Verdict ButtonPresser::AfterFrame(const LoopFrame &frame) {
	if (Done()) {
		// The frame that took the last press already counts here, since Done turns true before
		// that frame is played.
		sinceLast += frame.seconds;
		return endAfterLast && sinceLast >= kAfterLast ? Verdict::LastFrame : Verdict::Go;
	}
	ready = UiDriver::IsPressable(paths[next]);
	if (!ready) {
		UiDriver::ScrollIntoView(paths[next]);		// an entry further down a list is scrolled to first
	}
	waited += frame.seconds;
	// A button found pressable on the very frame that reaches the limit is not timed out; its
	// press still follows.
	if (!ready && waited >= kWaitSeconds) {
		timedOut = true;
		return Verdict::StopNow;
	}
	return Verdict::Go;
}

bool ButtonPresser::Failed() {
	if (Done()) {
		return false;
	}
	if (!reported) {
		reported = true;
		engine::Log::Errorf("{} never became pressable{}", paths[next],
							timedOut ? fmt::format(" within {:.0f} s", kWaitSeconds) : std::string(" before the run ended"));
	}
	return true;
}

FrameObserver::Verdict ButtonLister::AfterFrame(const LoopFrame &) {
	const std::string now = engine::SceneManager::ActiveName();
	// Scenes are told apart by name, so loading the same one again prints no new heading and
	// repeats no button.
	if (now != scene) {
		scene = now;
		listed.clear();
		std::printf("# %s\n", scene.c_str());
	}
	for (const std::string &path : UiDriver::PressablePaths()) {
		if (std::find(listed.begin(), listed.end(), path) == listed.end()) {
			listed.push_back(path);
			std::printf("%s\n", path.c_str());
		}
	}
	std::fflush(stdout);
	return Verdict::Go;
}

CommandLineButtons::CommandLineButtons(const Options &options, bool endAfterLast) {
	if (!options.press.empty()) {
		presser.emplace(options.press, endAfterLast);
	}
	if (options.listButtons) {
		lister.emplace();
	}
}

// The loop keeps plain pointers to these observers, so this object must stay alive and in place
// until the run is over.
void CommandLineButtons::Watch(FrameLoop &loop) {
	if (presser) {
		loop.Watch(*presser);
	}
	if (lister) {
		loop.Watch(*lister);
	}
}

int CommandLineButtons::ExitCode() { return presser && presser->Failed() ? ButtonPresser::kFailedExit : 0; }

} // namespace app
