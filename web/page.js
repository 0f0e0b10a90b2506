// The page around the game: the canvas, the loading line, full screen on request, and (for the
// page's test only, asked for with "report" in the address) the game's reports and files sent
// back to the server the page came from.
'use strict';

(function () {
	const status = document.getElementById('status');
	const canvas = document.getElementById('canvas');
	const query = new URLSearchParams(location.search);
	const reporting = query.has('report');

	// Reports go back in order, one at a time, so the last one the server sees is the last made.
	let sending = Promise.resolve();
	function send(path, body, type) {
		if (!reporting) {
			return;
		}
		sending = sending.then(function () {
			return fetch(path, { method: 'POST', headers: { 'Content-Type': type }, body: body });
		}).catch(function (e) {
			console.warn('report: ' + e);
		});
	}

	window.addEventListener('page-report', function (e) {
		const r = e.detail;
		if (r.error) {
			status.textContent = r.error;
		}
		send('/report', JSON.stringify(r), 'application/json');
	});
	window.addEventListener('page-file', function (e) {
		send('/file/' + encodeURIComponent(e.detail.name), e.detail.bytes, 'application/octet-stream');
	});

	document.getElementById('fullscreen').addEventListener('click', function () {
		const el = document.documentElement;
		if (document.fullscreenElement) {
			document.exitFullscreen();
		} else if (el.requestFullscreen) {
			el.requestFullscreen().catch(function () {});
		}
		canvas.focus();
	});

	window.Module = {
		canvas: canvas,
		print: function (text) {
			console.log(text);
		},
		printErr: function (text) {
			console.warn(text);
		},
		setStatus: function (text) {
			// Emscripten's download progress while the data loads; nothing once the game runs.
			status.textContent = text ? 'Loading… ' + text.replace(/^Downloading data\.\.\. /, '') : '';
		},
		onAbort: function (what) {
			status.textContent = 'The game stopped: ' + what;
			send('/report', JSON.stringify({ done: true, error: 'abort: ' + what }), 'application/json');
		},
		onRuntimeInitialized: function () {
			status.textContent = '';
			canvas.focus();
		},
	};
	window.addEventListener('error', function (e) {
		send('/report', JSON.stringify({ done: true, error: String(e.message) }), 'application/json');
	});
})();
