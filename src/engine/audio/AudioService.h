#pragma once
// AudioService: hooks audio into the frame: finished voices end, levels stay in step.
//
// Constructed with the backend the app chose (nullptr: the headless recorder). With a real
// backend the game's clips start being made in the background at once. Destroying it resets the
// run's audio, so each test starts from silence and full levels.

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineService.h"

namespace engine {

class AudioService : public EngineService {
public:
	explicit			AudioService(std::unique_ptr<AudioBackend> backend = nullptr);
						~AudioService() override;

	AudioBackend &		Backend() { return AudioSystem::Backend(); }
	HeadlessAudio *		Headless() { return AudioSystem::Headless(); }

	void				Render() override;
	// Generated clips nothing sounds now are made again when next played.
	void				ReleaseMemory() override;
};

} // namespace engine
