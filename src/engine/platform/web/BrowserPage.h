#pragma once
// BrowserPage: what the engine asks of the web page it runs in.
//
// The browser owns the loop: it calls back once per display refresh and must get control back each
// time, so a run hands over its frame function instead of looping. The page learns of the run
// through reports (a JSON text, raised as the page's "page-report" event and kept as
// Module.pageReport) and offered files ("page-file" events with the bytes), which the page's own
// script shows or sends on; the engine never talks to the network itself.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class BrowserPage {
public:
	// The page address's query, without the leading '?', still percent-encoded.
	static std::string	Query();

	// Hands `frame` to the browser, called once per display refresh until it returns false; the
	// call does not return (the browser's event loop takes over, the caller's stack is gone).
	[[noreturn]] static void RunFrames(std::function<bool()> frame);

	static void			Report(std::string_view json);
	// Offers a file of the page's file system under `name`; false when it cannot be read.
	static bool			OfferFile(const std::string &path, std::string_view name);

	// Browsers keep sound off until the person touches, clicks or types on the page: the first such
	// gesture wakes the audio device that opened earlier (and every later one, after the tab was
	// hidden and the browser put it to sleep).
	static void			WakeAudioOnGesture();
	// "running", "suspended" or "closed"; "none" before any device opened.
	static std::string	AudioState();
};

} // namespace engine
