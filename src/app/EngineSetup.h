#pragma once
// EngineSetup: installs the engine services every run of the game needs, in their stage order.
//
// Order (each stage runs its services in this order): settings saver (the previous frame's changes
// reach the file first), input, UI (joins the input stage for the on-screen controls), physics,
// tweens, animators, audio. Headless runs use the recording audio backend, windowed ones the
// SDL_mixer device (or the recorder when no device opens).

#include <memory>

namespace engine {
class AudioBackend;
class Engine;
}

namespace app {

void					InstallGameServices(engine::Engine &engine, bool headless);
// As above with the audio backend the caller chose (nullptr: the headless recorder).
void					InstallGameServices(engine::Engine &engine, std::unique_ptr<engine::AudioBackend> audio);

} // namespace app
