#include "engine/render/PictureCache.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = { 'F', 'U', 'T', 'S', 'P', 'I', 'C', '1' };

fs::path &Dir() {
	static fs::path dir;
	return dir;
}

uint64_t Fnv1a(const void *data, size_t size, uint64_t hash = 1469598103934665603ull) {
	const auto *bytes = static_cast<const uint8_t *>(data);
	for (size_t i = 0; i < size; ++i) {
		hash = (hash ^ bytes[i]) * 1099511628211ull;
	}
	return hash;
}

// The running build of the game, by its executable's size and change time: a rebuilt game may
// paint differently, so it never reads what an earlier build kept.
uint64_t BuildStamp() {
	static const uint64_t stamp = [] {
		struct stat s {};
		if (stat("/proc/self/exe", &s) != 0) {
			return uint64_t{ 0 };
		}
		const int64_t parts[3] = { static_cast<int64_t>(s.st_size), static_cast<int64_t>(s.st_mtim.tv_sec),
								   static_cast<int64_t>(s.st_mtim.tv_nsec) };
		return Fnv1a(parts, sizeof(parts));
	}();
	return stamp;
}

// What precedes the pixels in a file: enough to tell the file belongs to this key, size and build.
struct Header {
	char				magic[8];
	uint64_t			build;
	uint64_t			keyHash;
	int32_t				width;
	int32_t				height;
	uint64_t			pixelHash;
};

} // namespace

void PictureCache::SetDirectory(const fs::path &dir) { Dir() = dir; }

const fs::path &PictureCache::Directory() { return Dir(); }

fs::path PictureCache::FileFor(std::string_view key) {
	return Dir() / fmt::format("{:016x}.picture", Fnv1a(key.data(), key.size()));
}

bool PictureCache::Load(std::string_view key, int width, int height, std::vector<uint8_t> &pixels) {
	if (Dir().empty()) {
		return false;
	}
	const fs::path path = FileFor(key);
	std::ifstream in(path, std::ios::binary);
	if (!in) {
		return false;	// not painted yet
	}
	Header h{};
	std::vector<uint8_t> read(static_cast<size_t>(width) * height * 4);
	in.read(reinterpret_cast<char *>(&h), sizeof(h));
	in.read(reinterpret_cast<char *>(read.data()), static_cast<std::streamsize>(read.size()));
	const bool whole = in.gcount() == static_cast<std::streamsize>(read.size()) && in.peek() == EOF;
	const bool ours = std::memcmp(h.magic, kMagic, sizeof(kMagic)) == 0 && h.keyHash == Fnv1a(key.data(), key.size()) &&
					  h.width == width && h.height == height;
	if (!whole || !ours || h.pixelHash != Fnv1a(read.data(), read.size())) {
		Log::Warningf("Picture cache: {} is damaged; painting the picture again", path.string());
		return false;
	}
	if (h.build != BuildStamp()) {
		return false;	// kept by another build: quietly painted again and replaced
	}
	pixels = std::move(read);
	return true;
}

void PictureCache::Store(std::string_view key, int width, int height, const std::vector<uint8_t> &pixels) {
	if (Dir().empty() || pixels.size() != static_cast<size_t>(width) * height * 4) {
		return;
	}
	std::error_code error;
	fs::create_directories(Dir(), error);
	const fs::path path = FileFor(key);
	// Written aside and renamed over the old file, so a crash never leaves half a picture behind.
	const fs::path part = fs::path(path).concat(".part");
	Header h{};
	std::memcpy(h.magic, kMagic, sizeof(kMagic));
	h.build = BuildStamp();
	h.keyHash = Fnv1a(key.data(), key.size());
	h.width = width;
	h.height = height;
	h.pixelHash = Fnv1a(pixels.data(), pixels.size());
	{
		std::ofstream out(part, std::ios::binary | std::ios::trunc);
		out.write(reinterpret_cast<const char *>(&h), sizeof(h));
		out.write(reinterpret_cast<const char *>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
		if (!out.flush()) {
			Log::Warningf("Picture cache: {} could not be written", part.string());
			fs::remove(part, error);
			return;
		}
	}
	fs::rename(part, path, error);
	if (error) {
		Log::Warningf("Picture cache: {} could not be written: {}", path.string(), error.message());
		fs::remove(part, error);
	}
}

} // namespace engine
