// SdlMixerBackend: the game's real audio: SDL_mixer channels playing chunks made from our PCM.

#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <map>
#include <vector>

namespace engine {

namespace {

// Only the starting size: FreeChannel adds 16 at a time when all are busy.
constexpr int kStartChannels = 32;
constexpr int kGroupSounds = 1;
constexpr int kGroupMusic = 2;

// Voices are numbered apart from mixer channels because channels are reused. A voice is found
// through the channel that holds its id, and samples are converted once per clip and then shared
// by all its plays.
class SdlMixerBackend : public AudioBackend {
public:
						~SdlMixerBackend() override;
	bool				Open();

	const char *		Name() const override { return "SDL_mixer"; }
	VoiceId				Start(const VoiceRequest &request) override;
	void				SetGain(VoiceId voice, float gain, bool muted) override;
	void				Stop(VoiceId voice) override;
	void				StopAll() override;
	bool				IsPlaying(VoiceId voice) const override;
	bool				IsPlayingClip(const AudioClip &clip) const override;
	void				SetPaused(bool paused) override;
	void				ForgetClip(AudioClip &clip) override;

private:
	struct Chunk {
		std::vector<Uint8> pcm;		// in the device's format; the chunk points into it
		Mix_Chunk *		chunk = nullptr;
	};
	Mix_Chunk *			ChunkFor(const AudioClip &clip);
	int					FreeChannel();
	int					ChannelOf(VoiceId voice) const;
	// Maps gain to the mixer's whole-number scale, where the maximum is 128: 0.5 becomes 64, and
	// anything above 1 stays at 128.
	static int			Volume(float gain, bool muted) {
							return muted ? 0 : static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
						}

	// Set only when Open succeeds, so the destructor does not close what was not opened.
	bool				open = false;
	int					frequency = 0;
	Uint16				format = 0;
	int					channels = 0;
	// Indexed by channel. A sound that ends by itself leaves its id here until the channel is used
	// again, so a matching id alone does not mean it is playing.
	std::vector<VoiceId> channelVoice;
	// Keyed by the clip's address, so an entry has to go through ForgetClip before its clip is
	// destroyed.
	std::map<const AudioClip *, Chunk> chunks;
	VoiceId				nextVoice = 1;
};

bool SdlMixerBackend::Open() {
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		Log::Warningf("Audio device unavailable: {}", SDL_GetError());
		return false;
	}
	if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
		Log::Warningf("Audio device unavailable: {}", Mix_GetError());
		// Undoes the successful init above, since the destructor skips a backend that did not
		// open.
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return false;
	}
	// The device may have opened with other settings than those asked for. Clips are converted to
	// what is read back here.
	Mix_QuerySpec(&frequency, &format, &channels);
	channelVoice.assign(Mix_AllocateChannels(kStartChannels), kNoVoice);
	open = true;
	Log::Infof("Audio device open: {} Hz, {} channels", frequency, channels);
	return true;
}

SdlMixerBackend::~SdlMixerBackend() {
	if (!open) {
		return;
	}
	// The order matters: channels stop before the chunks they read are freed, and chunks are freed
	// while the mixer is still open.
	Mix_HaltChannel(-1);
	for (auto &[clip, c] : chunks) {
		Mix_FreeChunk(c.chunk);
	}
	chunks.clear();
	Mix_CloseAudio();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk *SdlMixerBackend::ChunkFor(const AudioClip &clip) {
	if (auto it = chunks.find(&clip); it != chunks.end()) {
		return it->second.chunk;
	}
	// Nothing is cached for a clip without samples, so a later play looks again.
	if (clip.Samples().empty()) {
		return nullptr;
	}
	SDL_AudioCVT cvt;
	if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format, channels, frequency) < 0) {
		Log::Warningf("Cannot convert \"{}\" for the audio device: {}", clip.Path(), SDL_GetError());
		return nullptr;
	}
	Chunk c;
	const int bytes = clip.SampleCount() * 2;
	// The conversion works in place, so the buffer must hold its largest stage. Going from mono to
	// stereo at the same rate and format, 1000 samples are 2000 bytes and need room for 4000.
	c.pcm.resize(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
	std::memcpy(c.pcm.data(), clip.Samples().data(), bytes);
	cvt.buf = c.pcm.data();
	cvt.len = bytes;
	if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
		Log::Warningf("Cannot convert \"{}\" for the audio device: {}", clip.Path(), SDL_GetError());
		return nullptr;
	}
	c.pcm.resize(cvt.needed ? cvt.len_cvt : bytes);
	// The chunk borrows this memory instead of copying it, so the vector must not be resized from
	// here on and must live as long as the chunk.
	c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
	if (!c.chunk) {
		return nullptr;
	}
	Mix_Chunk *chunk = c.chunk;
	chunks.emplace(&clip, std::move(c));	// the vector's buffer moves with it, unchanged
	return chunk;
}

int SdlMixerBackend::FreeChannel() {
	for (int ch = 0; ch < static_cast<int>(channelVoice.size()); ++ch) {
		if (!Mix_Playing(ch)) {
			return ch;
		}
	}
	// Every channel busy (a crowd of one-shots): grow rather than cut a sound off.
	const int first = static_cast<int>(channelVoice.size());
	// With 32 channels busy this asks for 48 and returns channel 32, the first new one. If the
	// mixer gives no more, the result is -1 and the sound is not started.
	channelVoice.resize(Mix_AllocateChannels(first + 16), kNoVoice);
	return first < static_cast<int>(channelVoice.size()) ? first : -1;
}

// Expects a real id: kNoVoice marks empty slots and would match one of them.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
	for (int ch = 0; ch < static_cast<int>(channelVoice.size()); ++ch) {
		if (channelVoice[ch] == voice) {
			return ch;
		}
	}
	return -1;
}

VoiceId SdlMixerBackend::Start(const VoiceRequest &request) {
	if (!request.clip) {
		return kNoVoice;
	}
	Mix_Chunk *chunk = ChunkFor(*request.clip);
	const int ch = chunk ? FreeChannel() : -1;
	if (ch < 0) {
		return kNoVoice;
	}
	// Set before playing, or the sound would begin at the level the channel's last user left.
	Mix_Volume(ch, Volume(request.gain, request.muted));
	Mix_GroupChannel(ch, request.group == "Music" ? kGroupMusic : request.group == "Sounds" ? kGroupSounds : -1);
	// The last argument counts repeats: -1 loops until halted, 0 plays once.
	if (Mix_PlayChannel(ch, chunk, request.loop ? -1 : 0) < 0) {
		return kNoVoice;
	}
	const VoiceId id = nextVoice++;
	// Replaces the id of the finished voice that had this channel, so late calls with that old id
	// cannot touch the new sound.
	channelVoice[ch] = id;
	return id;
}

void SdlMixerBackend::SetGain(VoiceId voice, float gain, bool muted) {
	if (const int ch = ChannelOf(voice); ch >= 0) {
		Mix_Volume(ch, Volume(gain, muted));
	}
}

void SdlMixerBackend::Stop(VoiceId voice) {
	if (const int ch = ChannelOf(voice); ch >= 0) {
		Mix_HaltChannel(ch);
		channelVoice[ch] = kNoVoice;
	}
}

void SdlMixerBackend::StopAll() {
	Mix_HaltChannel(-1);
	std::fill(channelVoice.begin(), channelVoice.end(), kNoVoice);
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
	const int ch = ChannelOf(voice);
	// Both checks are needed, because a sound that ran out still has its id in the slot.
	return ch >= 0 && Mix_Playing(ch);
}

// Mix_Playing counts a paused channel as playing, so a paused game keeps its music's chunk.
bool SdlMixerBackend::IsPlayingClip(const AudioClip &clip) const {
	const auto it = chunks.find(&clip);
	if (it == chunks.end()) {
		return false;
	}
	for (int ch = 0; ch < static_cast<int>(channelVoice.size()); ++ch) {
		if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) {
			return true;
		}
	}
	return false;
}

void SdlMixerBackend::SetPaused(bool paused) {
	if (paused) {
		Mix_Pause(-1);
	} else {
		Mix_Resume(-1);
	}
}

// Every channel playing the chunk is halted before it is freed, since the mixer reads the samples
// straight from our buffer. A later play converts the clip afresh.
void SdlMixerBackend::ForgetClip(AudioClip &clip) {
	auto it = chunks.find(&clip);
	if (it == chunks.end()) {
		return;
	}
	for (int ch = 0; ch < static_cast<int>(channelVoice.size()); ++ch) {
		if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) {
			Mix_HaltChannel(ch);
			channelVoice[ch] = kNoVoice;
		}
	}
	Mix_FreeChunk(it->second.chunk);
	chunks.erase(it);
}

} // namespace

std::unique_ptr<AudioBackend> CreateSdlMixerBackend() {
	auto backend = std::make_unique<SdlMixerBackend>();
	// The caller gets nullptr when there is no usable device, which AudioService accepts as a
	// choice of the headless backend.
	if (!backend->Open()) {
		return nullptr;
	}
	return backend;
}

} // namespace engine
