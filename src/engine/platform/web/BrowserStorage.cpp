/*
 * Mounts a folder on IndexedDB and copies between the two through the page's script, which answers
 * later by calling the exported functions that set the flags read here. Load has to come first: it
 * sets up the copy state, and Persist does nothing until a fill has succeeded. A request made
 * during a copy only raises a flag, and the finishing copy then starts one more.
 */
#include "engine/platform/web/BrowserStorage.h"

#include "engine/core/Log.h"

#include <emscripten.h>

namespace engine {

namespace {

bool loaded = false;
bool lasting = false;
int persisted = 0;

} // namespace

extern "C" {

// Called back by the page's script when the first fill (loaded) or a copy (persisted) is done.
EMSCRIPTEN_KEEPALIVE void engine_storage_loaded(int ok) {
	loaded = true;
	lasting = ok != 0;
	if (!lasting) {
		Log::Warning("Storage: the browser keeps no lasting storage for this page; settings last until the tab closes");
	}
}

EMSCRIPTEN_KEEPALIVE void engine_storage_persisted(int ok) {
	if (ok) {
		++persisted;
	} else {
		Log::Warning("Storage: the browser refused to keep the latest settings");
	}
}

} // extern "C"

// The copy state lives in the script: syncfs is asynchronous and two at once are refused.
EM_JS(void, StorageMount, (const char *folder), {
	const dir = UTF8ToString(folder);
	try {
		FS.mkdirTree(dir);
		FS.mount(IDBFS, {}, dir);
	} catch (e) {
		console.warn('storage: ' + e);
		// Answers while Load is still running, so a caller polling Loaded is not left waiting.
		_engine_storage_loaded(0);
		return;
	}
	Module.storageCopy = { busy: false, again: false };
	FS.syncfs(true, function(err) {
		if (err) {
			console.warn('storage: ' + err);
		}
		_engine_storage_loaded(err ? 0 : 1);
	});
});

EM_JS(void, StoragePersist, (), {
	const copy = Module.storageCopy;
	if (!copy) {
		return;
	}
	if (copy.busy) {
		// Three requests during one copy raise the same flag, so they cost one further copy, not
		// three.
		copy.again = true;
		return;
	}
	copy.busy = true;
	const run = function() {
		// Cleared before the copy starts, so a request arriving while it runs is seen when it
		// ends.
		copy.again = false;
		FS.syncfs(false, function(err) {
			_engine_storage_persisted(err ? 0 : 1);
			if (copy.again) {
				run();
			} else {
				copy.busy = false;
			}
		});
	};
	run();
});

EM_JS(int, StorageBusy, (), {
	const copy = Module.storageCopy;
	return copy && (copy.busy || copy.again) ? 1 : 0;
});

void BrowserStorage::Load(const std::string &folder) { StorageMount(folder.c_str()); }

bool BrowserStorage::Loaded() { return loaded; }

bool BrowserStorage::Lasting() { return lasting; }

void BrowserStorage::Persist() {
	if (lasting) {
		StoragePersist();
	}
}

int BrowserStorage::PersistedCount() { return persisted; }

bool BrowserStorage::Idle() { return StorageBusy() == 0; }

} // namespace engine
