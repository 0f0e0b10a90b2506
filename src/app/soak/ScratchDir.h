#pragma once
// ScratchDir: the directory a soak keeps its workers' stores in: the one given on the command line,
// kept afterwards, or a fresh temporary one, removed with everything in it when the soak is done.

#include <filesystem>
#include <string>

namespace soak {

class ScratchDir {
public:
	// `given` empty: the system makes the temporary directory under a name nobody could have guessed
	// or taken first (never an existing directory or a link left there), for this user alone.
	// Throws std::runtime_error when it cannot.
	explicit			ScratchDir(const std::string &given);
						~ScratchDir();
						ScratchDir(const ScratchDir &) = delete;
	ScratchDir &		operator=(const ScratchDir &) = delete;

	const std::filesystem::path &Path() const { return path; }

private:
	std::filesystem::path path;
	bool				owned = false;
};

} // namespace soak
