/*
 * Holds a library of clips by path and a table of generators that can make their samples. Load
 * creates a clip around a deferred future, and the first call to Samples runs it or waits for it.
 * Preloading moves that work earlier, while releasing puts a finished clip back into its deferred
 * state. Wherever samples are replaced or freed, the backend is told first, so that it can drop
 * what it built from them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <optional>

namespace engine {

namespace {

// How a clip is made.
struct Making {
	AudioClip::Generator make;
	int					sampleCount = -1;	// unknown until made
	bool				loopable = false;
};

struct Library {
	// Clips sit behind unique_ptr, so the pointers Load returns keep their address as the map
	// grows. The transparent comparison lets a string_view be looked up without building a string.
	std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
	std::map<std::string, Making, std::less<>> generators;
};

Library &Lib() {
	static Library lib;
	return lib;
}

// The clip at a path comes from its registered generator.
std::optional<Making> MakingOf(std::string_view path) {
	if (auto g = Lib().generators.find(path); g != Lib().generators.end()) {
		return g->second;
	}
	return std::nullopt;
}

} // namespace

// The count comes from the member, because the parameter has already been moved from. This relies
// on samples being declared before sampleCount.
AudioClip::AudioClip(std::string path, std::vector<int16_t> samples, bool loopable)
	: path(std::move(path)), samples(std::move(samples)), sampleCount(static_cast<int>(this->samples.size())), loopable(loopable) {}

AudioClip::AudioClip(std::string path, std::future<std::vector<int16_t>> making, int sampleCount, bool loopable)
	: path(std::move(path)), making(std::move(making)), sampleCount(sampleCount), loopable(loopable) {}

std::string AudioClip::Name() const {
	const size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::vector<int16_t> &AudioClip::Samples() const {
	// Taking the result leaves the future invalid, so the samples are made once and IsMade turns
	// true. A deferred future runs its generator here, on the calling thread.
	if (making.valid()) {
		samples = making.get();
		sampleCount = static_cast<int>(samples.size());
	}
	return samples;
}

AudioClip *AudioClip::Load(std::string_view path) {
	if (path.empty()) {
		return nullptr;
	}
	Library &lib = Lib();
	// The library is asked before the generators, so samples registered at a path win over a
	// generator for it.
	if (auto it = lib.clips.find(path); it != lib.clips.end()) {
		return it->second.get();
	}
	std::optional<Making> m = MakingOf(path);
	if (!m) {
		Log::Warningf("No audio clip at \"{}\"", path);
		return nullptr;
	}
	auto clip = std::make_unique<AudioClip>(std::string(path), std::async(std::launch::deferred, m->make), m->sampleCount,
											m->loopable);
	AudioClip *raw = clip.get();
	lib.clips.emplace(std::string(path), std::move(clip));
	return raw;
}

AudioClip *AudioClip::Register(std::string path, std::vector<int16_t> samples, bool loopable) {
	Library &lib = Lib();
	auto clip = std::make_unique<AudioClip>(path, std::move(samples), loopable);
	AudioClip *raw = clip.get();
	if (auto it = lib.clips.find(path); it != lib.clips.end()) {
		// A replaced clip may still be playing: keep the old object, give it the new sound.
		AudioSystem::Backend().ForgetClip(*it->second);
		*it->second = std::move(*clip);
		return it->second.get();
	}
	lib.clips.emplace(std::move(path), std::move(clip));
	return raw;
}

// A clip that is already loaded keeps the samples it has; the new generator does not reach it
// here.
void AudioClip::RegisterGenerator(std::string path, Generator generator, bool loopable, int sampleCount) {
	Lib().generators[std::move(path)] = { std::move(generator), sampleCount, loopable };
}

bool AudioClip::Exists(std::string_view path) {
	const Library &lib = Lib();
	return lib.clips.count(path) > 0 || lib.generators.count(path) > 0;
}

std::vector<std::string> AudioClip::KnownPaths() {
	std::vector<std::string> out;
	for (const auto &[path, g] : Lib().generators) {
		out.push_back(path);
	}
	for (const auto &[path, c] : Lib().clips) {
		// Generated paths were listed above, so a loaded one is not listed twice.
		if (!Lib().generators.count(path)) {
			out.push_back(path);
		}
	}
	return out;
}

void AudioClip::PreloadAll(bool background) {
	for (const auto &[path, g] : Lib().generators) {
		AudioClip &clip = *Load(path);
		if (clip.IsMade()) {
			continue;
		}
		// A repeated background preload leaves a clip alone while a worker has it, since its
		// future no longer reports deferred.
		if (!background) {
			clip.Samples();
		} else if (clip.making.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) {
			// Still waiting for its first read: a worker makes it now instead.
			clip.making = std::async(std::launch::async, g.make);
		}
	}
}

void AudioClip::UnloadAll() {
	// Voices stop before the backend data goes, and both before the clips they refer to are
	// destroyed.
	AudioSystem::Backend().StopAll();
	for (auto &[path, clip] : Lib().clips) {
		AudioSystem::Backend().ForgetClip(*clip);
	}
	// A clip still being made on a worker waits for it as it goes.
	Lib().clips.clear();
}

int AudioClip::ReleaseSilentSamples() {
	AudioBackend &backend = AudioSystem::Backend();
	int released = 0;
	for (auto &[path, clip] : Lib().clips) {
		const std::optional<Making> m = MakingOf(path);
		// Passed over are clips without a generator to remake them, clips not made yet or already
		// released, empty ones and those still sounding.
		if (!m || !clip->IsMade() || clip->samples.empty() || backend.IsPlayingClip(*clip)) {
			continue;
		}
		backend.ForgetClip(*clip);
		// Swapping with an empty vector gives the memory back, which clear would not. The sample
		// count stays, so the length is known without remaking the clip.
		std::vector<int16_t>().swap(clip->samples);
		clip->making = std::async(std::launch::deferred, m->make);
		++released;
	}
	return released;
}

bool WriteWav(const AudioClip &clip, const std::string &file) {
	std::FILE *f = std::fopen(file.c_str(), "wb");
	if (!f) {
		return false;
	}
	// Two bytes per sample: one second gives 88200 data bytes and a RIFF size of 88236, which
	// leaves out the first 8 bytes of the 44-byte header.
	const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
	// Bytes are written lowest first by shifting, so the file is the same whatever the machine's
	// byte order.
	auto u32 = [f](uint32_t v) { uint8_t b[4] = { uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24) }; std::fwrite(b, 1, 4, f); };
	auto u16 = [f](uint16_t v) { uint8_t b[2] = { uint8_t(v), uint8_t(v >> 8) }; std::fwrite(b, 1, 2, f); };
	std::fwrite("RIFF", 1, 4, f);
	u32(36 + dataBytes);
	std::fwrite("WAVEfmt ", 1, 8, f);
	u32(16);
	u16(1);								// PCM
	u16(1);								// mono
	u32(AudioClip::kSampleRate);
	u32(AudioClip::kSampleRate * 2);
	u16(2);
	u16(16);
	std::fwrite("data", 1, 4, f);
	u32(dataBytes);
	for (int16_t s : clip.Samples()) {
		u16(static_cast<uint16_t>(s));
	}
	const bool ok = std::ferror(f) == 0;
	// The file is closed even after a failed write, and an error while flushing the last data also
	// counts as failure.
	return std::fclose(f) == 0 && ok;
}

} // namespace engine
