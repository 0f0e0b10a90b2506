// The script side of BrowserPage that needs parts of emscripten's own library: linked into the
// page with --js-library, so the parts it names come along.
mergeInto(LibraryManager.library, {
	// SDL's audio opens its context through autoResumeAudioContext and, once the context runs, feeds
	// it by calling the mixer back through dynCall: the page must carry both, or the first touch
	// that starts the sound stops the game. The wake below also resumes on release events, which
	// some phone browsers need instead of a press.
	engine_page_wake_audio__deps: ['$autoResumeAudioContext', '$dynCall'],
	engine_page_wake_audio: function() {
		const wake = function() {
			const ctx = Module['SDL2'] && Module['SDL2'].audioContext;
			if (ctx && ctx.state === 'suspended') {
				ctx.resume();
			}
		};
		for (const kind of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
			document.addEventListener(kind, wake, { capture: true, passive: true });
		}
	},
});
