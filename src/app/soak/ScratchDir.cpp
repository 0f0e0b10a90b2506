/*
 * Stores a given path unchecked, or makes a directory and marks it owned so that the destructor
 * may delete it.
 */
#include "app/soak/ScratchDir.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <stdlib.h>

namespace soak {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string &given) {
	if (!given.empty()) {
		path = given;
		return;
	}
	const fs::path base = fs::temp_directory_path();
	std::string name = (base / "futsal-soak-XXXXXX").string();
	// mkdtemp fills in the X's in place, so path can take the name only after this call.
	if (!mkdtemp(name.data())) {
		throw std::runtime_error(fmt::format("cannot make a scratch directory in {}: {}", base.string(), std::strerror(errno)));
	}
	path = name;
	owned = true;
}

ScratchDir::~ScratchDir() {
	std::error_code ignored;
	if (owned) {
		fs::remove_all(path, ignored);
	}
}

} // namespace soak
