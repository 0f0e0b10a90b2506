#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/SoundTable.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <future>
#include <map>
#include <memory>

namespace engine {

namespace {

struct Library {
	std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
	struct Made {
		AudioClip::Generator make;
		bool			loopable;
	};
	std::map<std::string, Made, std::less<>> generators;
	std::map<std::string, std::future<std::vector<int16_t>>, std::less<>> pending;	// background work
};

Library &Lib() {
	static Library lib;
	return lib;
}

} // namespace

AudioClip::AudioClip(std::string path, std::vector<int16_t> samples, bool loopable)
	: path(std::move(path)), samples(std::move(samples)), loopable(loopable) {}

std::string AudioClip::Name() const {
	const size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

AudioClip *AudioClip::Load(std::string_view path) {
	if (path.empty()) {
		return nullptr;
	}
	Library &lib = Lib();
	if (auto it = lib.clips.find(path); it != lib.clips.end()) {
		return it->second.get();
	}
	std::vector<int16_t> samples;
	bool loopable = false;
	if (auto p = lib.pending.find(path); p != lib.pending.end()) {
		samples = p->second.get();
		loopable = synth::FindRecipe(path)->loopable;
		lib.pending.erase(p);
	} else if (auto g = lib.generators.find(path); g != lib.generators.end()) {
		samples = g->second.make();
		loopable = g->second.loopable;
	} else if (const synth::SoundRecipe *recipe = synth::FindRecipe(path)) {
		samples = recipe->make();
		loopable = recipe->loopable;
	} else {
		Log::Warningf("No audio clip at \"{}\"", path);
		return nullptr;
	}
	auto clip = std::make_unique<AudioClip>(std::string(path), std::move(samples), loopable);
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

void AudioClip::RegisterGenerator(std::string path, Generator generator, bool loopable) {
	Lib().generators[std::move(path)] = { std::move(generator), loopable };
}

bool AudioClip::Exists(std::string_view path) {
	const Library &lib = Lib();
	return lib.clips.count(path) > 0 || lib.generators.count(path) > 0 || synth::FindRecipe(path) != nullptr;
}

std::vector<std::string> AudioClip::KnownPaths() {
	std::vector<std::string> out;
	for (const synth::SoundRecipe &r : synth::SoundTable()) {
		out.emplace_back(r.path);
	}
	for (const auto &[path, g] : Lib().generators) {
		out.push_back(path);
	}
	for (const auto &[path, c] : Lib().clips) {
		if (!synth::FindRecipe(path) && !Lib().generators.count(path)) {
			out.push_back(path);
		}
	}
	return out;
}

void AudioClip::PreloadAll(bool background) {
	Library &lib = Lib();
	for (const synth::SoundRecipe &r : synth::SoundTable()) {
		if (lib.clips.count(r.path) || lib.pending.count(r.path)) {
			continue;
		}
		if (background) {
			lib.pending.emplace(std::string(r.path), std::async(std::launch::async, r.make));
		} else {
			Load(r.path);
		}
	}
}

void AudioClip::UnloadAll() {
	for (auto &[path, work] : Lib().pending) {
		work.wait();
	}
	Lib().pending.clear();
	AudioSystem::Backend().StopAll();
	for (auto &[path, clip] : Lib().clips) {
		AudioSystem::Backend().ForgetClip(*clip);
	}
	Lib().clips.clear();
}

bool WriteWav(const AudioClip &clip, const std::string &file) {
	std::FILE *f = std::fopen(file.c_str(), "wb");
	if (!f) {
		return false;
	}
	const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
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
	return std::fclose(f) == 0 && ok;
}

} // namespace engine
