#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

std::function<bool()> frameFunction;

void CallFrame() {
	if (!frameFunction()) {
		emscripten_cancel_main_loop();
		frameFunction = nullptr;
	}
}

// A string made by the script, handed over in the module's heap.
std::string TakeString(char *s) {
	std::string out = s ? s : "";
	std::free(s);
	return out;
}

} // namespace

EM_JS(char *, PageQuery, (), {
	const q = (typeof location !== 'undefined' && location.search) ? location.search.substring(1) : '';
	return allocateUTF8(q);
});

EM_JS(void, PageReport, (const char *text, int length), {
	const json = UTF8ToString(text, length);
	try {
		Module.pageReport = JSON.parse(json);
	} catch (e) {
		console.warn('page report: ' + e);
		return;
	}
	if (typeof window !== 'undefined') {
		window.dispatchEvent(new CustomEvent('page-report', { detail: Module.pageReport }));
	}
});

EM_JS(int, PageOfferFile, (const char *path, const char *name), {
	let bytes;
	try {
		bytes = FS.readFile(UTF8ToString(path));
	} catch (e) {
		return 0;
	}
	if (typeof window !== 'undefined') {
		window.dispatchEvent(new CustomEvent('page-file', { detail: { name: UTF8ToString(name), bytes: bytes } }));
	}
	return 1;
});

// In BrowserPage.js. SDL keeps its audio context as Module.SDL2.audioContext; the listeners stay,
// since a hidden tab may be put to sleep again.
extern "C" void engine_page_wake_audio();

EM_JS(char *, PageAudioState, (), {
	const ctx = Module.SDL2 && Module.SDL2.audioContext;
	return allocateUTF8(ctx ? ctx.state : 'none');
});

std::string BrowserPage::Query() { return TakeString(PageQuery()); }

void BrowserPage::RunFrames(std::function<bool()> frame) {
	frameFunction = std::move(frame);
	// 0 frames a second: the display's own refresh (requestAnimationFrame).
	emscripten_set_main_loop(&CallFrame, 0, 1);
	std::abort();	// not reached: the call above unwinds to the browser
}

void BrowserPage::Report(std::string_view json) { PageReport(json.data(), static_cast<int>(json.size())); }

bool BrowserPage::OfferFile(const std::string &path, std::string_view name) {
	return PageOfferFile(path.c_str(), std::string(name).c_str()) != 0;
}

void BrowserPage::WakeAudioOnGesture() { engine_page_wake_audio(); }

std::string BrowserPage::AudioState() { return TakeString(PageAudioState()); }

} // namespace engine
