// The script side of BrowserPage that needs parts of emscripten's own library: linked into the
// page with --js-library, so the parts it names come along.
mergeInto(LibraryManager.library, {
	// SDL's audio opens its context through autoResumeAudioContext, which the page must carry; the
	// wake below also resumes on release events, which some phone browsers need instead of a press.
	engine_page_wake_audio__deps: ['$autoResumeAudioContext'],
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
