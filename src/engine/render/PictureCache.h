#pragma once
// PictureCache: painted pictures kept between runs in a folder (the game's cache directory), so
// a picture that takes long to paint is painted once per build of the game rather than at every
// start. A file that does not read back whole and unchanged (cut short, altered, written by
// another build of the game, for another size) is set aside: the picture is painted anew and the
// file replaced. Without a folder (tests, headless runs) nothing is kept.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class PictureCache {
public:
	// Turns the cache on in `dir` (made when first written); an empty path turns it off.
	static void			SetDirectory(const std::filesystem::path &dir);
	static const std::filesystem::path &Directory();

	// True when `pixels` (RGBA8, width x height) now hold the picture kept under `key`.
	static bool			Load(std::string_view key, int width, int height, std::vector<uint8_t> &pixels);
	// Keeps the picture under `key`, replacing any earlier one; a failure is logged and harmless.
	static void			Store(std::string_view key, int width, int height, const std::vector<uint8_t> &pixels);

	// The file a key is kept in (exposed for tests).
	static std::filesystem::path FileFor(std::string_view key);
};

} // namespace engine
