#pragma once
// AudioClip: a sound the game plays, found by its resource path ("Sound/whistle").
//
// Our clips are made by the game's own synthesiser (synth/) the first time a path is asked for;
// a clip is mono 16-bit PCM at 44.1 kHz and lives for the whole run. Unknown and empty paths give
// no clip (nullptr), which sources treat as "nothing to play".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
	static constexpr int kSampleRate = 44100;

	using Generator = std::function<std::vector<int16_t>()>;

	// The clip at a resource path, made on first use; nullptr when no clip has that path.
	static AudioClip *	Load(std::string_view path);
	// Adds (or replaces) a clip the synthesiser does not make: tests, extra game sounds.
	static AudioClip *	Register(std::string path, std::vector<int16_t> samples, bool loopable = false);
	static void			RegisterGenerator(std::string path, Generator generator, bool loopable = false);
	static bool			Exists(std::string_view path);
	static std::vector<std::string> KnownPaths();
	// Makes every clip of the sound table ahead of its first use (about a second of work for
	// all of them), so no first play has to wait. In the background, worker threads compute the
	// samples (pure functions of the recipe, so the result is the same) and Load collects them,
	// waiting only for a clip that is not finished yet; the clip library itself is only ever
	// touched by the main thread.
	static void			PreloadAll(bool background = false);
	// Frees every made clip (tests); paths are made again on next use.
	static void			UnloadAll();

	const std::string &	Path() const { return path; }
	// The last part of the path ("whistle" for "Sound/whistle").
	std::string			Name() const;
	const std::vector<int16_t> &Samples() const { return samples; }
	int					SampleCount() const { return static_cast<int>(samples.size()); }
	float				Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
	// Made to loop seamlessly (music bed, crowd ambience).
	bool				Loopable() const { return loopable; }

	// Backend data kept with the clip (an SDL_mixer chunk); owned by the backend.
	void *				backendData = nullptr;

						AudioClip(std::string path, std::vector<int16_t> samples, bool loopable);

private:
	std::string			path;
	std::vector<int16_t> samples;
	bool				loopable;
};

// Writes a clip as a 16-bit mono WAV file (for listening while tuning the synthesiser).
bool					WriteWav(const AudioClip &clip, const std::string &file);

} // namespace engine
