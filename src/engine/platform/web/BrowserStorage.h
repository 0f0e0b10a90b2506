#pragma once
// BrowserStorage: a folder of the browser's file system kept in the page's lasting storage.
//
// A page's files live in memory and die with the tab. The folder mounted here is filled from
// IndexedDB before anything reads it (Load, which the browser answers later: poll Loaded) and
// copied back by Persist, which is cheap to ask for often: while one copy is under way a second
// request waits for it and runs once after, so the last state written always reaches storage.
// Where IndexedDB is refused (a private window, storage switched off) the folder still works in
// memory for the tab's life, and Loaded reports that once as Lasting() being false.

#include <string>

namespace engine {

class BrowserStorage {
public:
	// Mounts `folder` (created if absent) and starts filling it from storage.
	static void			Load(const std::string &folder);
	static bool			Loaded();
	static bool			Lasting();
	// Copies the folder to storage once the copy under way (if any) is done.
	static void			Persist();
	// Copies made so far, finished with success.
	static int			PersistedCount();
	// No copy under way or waiting: what was persisted is in storage now.
	static bool			Idle();
};

} // namespace engine
