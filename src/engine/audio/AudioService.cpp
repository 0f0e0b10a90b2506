#include "engine/audio/AudioService.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioService::AudioService(std::unique_ptr<AudioBackend> backend) {
	AudioSystem::Reset();
	if (backend) {
		AudioSystem::UseBackend(std::move(backend));
		// A real device will play them soon: make the clips while the first scenes load.
		AudioClip::PreloadAll(true);
	}
	Log::Infof("Audio: {} backend", AudioSystem::Backend().Name());
}

AudioService::~AudioService() { AudioSystem::Reset(); }

void AudioService::Render() { AudioSystem::Update(Time::UnscaledDelta()); }

void AudioService::ReleaseMemory() {
	const int released = AudioClip::ReleaseSilentSamples();
	Log::Infof("Audio: {} silent clips let go", released);
}

} // namespace engine
