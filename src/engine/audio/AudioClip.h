#pragma once
// AudioClip: a sound the game plays, found by its resource path ("Sound/whistle").
//
// Clips are made by generators the game registers (its synthesised recipes); a clip is mono 16-bit
// PCM at 44.1 kHz and lives for the whole run. Loading a path gives its clip at once, with its length
// known from its registration; the samples are made the first time something reads them (the
// audio device's first play of it, a test listening to it). The headless backend only records
// plays, so a headless run synthesises nothing. Unknown and empty paths give no clip (nullptr),
// which sources treat as "nothing to play".

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
	static constexpr int kSampleRate = 44100;

	using Generator = std::function<std::vector<int16_t>()>;

	// The clip at a resource path; nullptr when no clip has that path.
	static AudioClip *	Load(std::string_view path);
	// Adds (or replaces) a clip from ready samples (tests, recorded sounds).
	static AudioClip *	Register(std::string path, std::vector<int16_t> samples, bool loopable = false);
	// Names a clip made by `generator` on first read; `sampleCount` (when known) gives its length
	// before it is made.
	static void			RegisterGenerator(std::string path, Generator generator, bool loopable = false, int sampleCount = -1);
	static bool			Exists(std::string_view path);
	static std::vector<std::string> KnownPaths();
	// Makes every generated clip ahead of its first play (about a second of work for all
	// of them), so no first play has to wait. In the background, worker threads compute the samples
	// (pure functions of the recipe, so the result is the same) and the first read of a clip waits
	// only when it is not finished yet; the clip library itself is only ever touched by the main
	// thread.
	static void			PreloadAll(bool background = false);
	// Frees every clip (tests); paths are loaded and made again on next use.
	static void			UnloadAll();
	// The system is short of memory: the samples of generated clips that nothing sounds now go
	// (with the backend's copy of them), made again by their generator when next read. Clips
	// registered from ready samples stay, having nothing to be made again from. The number let go.
	static int			ReleaseSilentSamples();

	const std::string &	Path() const { return path; }
	// The last part of the path ("whistle" for "Sound/whistle").
	std::string			Name() const;
	// Made on the first call.
	const std::vector<int16_t> &Samples() const;
	// Known without making the samples for generated clips registered with their length.
	int					SampleCount() const { return sampleCount >= 0 ? sampleCount : static_cast<int>(Samples().size()); }
	float				Length() const { return static_cast<float>(SampleCount()) / kSampleRate; }
	// Made to loop seamlessly (music bed, crowd ambience).
	bool				Loopable() const { return loopable; }
	// False until the samples have been made.
	bool				IsMade() const { return !making.valid(); }

	// Backend data kept with the clip (an SDL_mixer chunk); owned by the backend.
	void *				backendData = nullptr;

						AudioClip(std::string path, std::vector<int16_t> samples, bool loopable);
	// A clip whose samples `making` delivers when first read; `sampleCount` < 0 when only making
	// them tells how many there are.
						AudioClip(std::string path, std::future<std::vector<int16_t>> making, int sampleCount, bool loopable);

private:
	std::string			path;
	// Reading the samples makes them: a const clip fills in what it stood for all along.
	mutable std::vector<int16_t> samples;
	mutable std::future<std::vector<int16_t>> making;	// deferred, or running on a worker
	mutable int			sampleCount;
	bool				loopable;
};

// Writes a clip as a 16-bit mono WAV file (for listening while tuning a generator).
bool					WriteWav(const AudioClip &clip, const std::string &file);

} // namespace engine
