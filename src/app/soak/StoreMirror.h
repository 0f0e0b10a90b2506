#pragma once
// StoreMirror: whether the career would come back as it stands if the game stopped now: the
// settings file holds exactly the store's values (every key, its kind, its value), and the career
// loaded from the store equals the career in memory, field by field.
//
// The file is read through a connection of its own, read-only, beside the game's; the store is
// saved first, as the next frame would save it anyway.

#include <filesystem>
#include <string>
#include <vector>

namespace soak {

class StoreMirror {
public:
	// Everything that would not come back; none when the store mirrors memory. `held`: fields the
	// screen on show keeps in memory until it commits them (a match's running counts, committed
	// with its next goal or its end; the levels of the settings panel, committed as it closes).
	static std::vector<std::string> Check(const std::vector<std::string> &held);

	// The pieces: the file against the store's values in memory (an unreadable file is a fault).
	static std::vector<std::string> CompareFile(const std::filesystem::path &file);
	// The career loaded from the store against the career in memory, which is put back after. A
	// load that has to repair anything logs a warning, which the caller's log watch sees.
	static std::vector<std::string> CompareReload(const std::vector<std::string> &held);
};

} // namespace soak
