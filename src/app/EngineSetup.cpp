#include "app/EngineSetup.h"

#include "engine/anim/AnimatorService.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SettingsStoreService.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiService.h"

namespace app {

void InstallGameServices(engine::Engine &engine, std::unique_ptr<engine::AudioBackend> audio) {
	engine.AddService<engine::SettingsStoreService>();
	engine.AddService<engine::InputService>();
	engine.AddService<engine::UiService>();
	engine.AddService<engine::PhysicsWorld>();
	engine.AddService<engine::TweenService>();
	engine.AddService<engine::AnimatorService>();
	engine.AddService<engine::AudioService>(std::move(audio));
}

void InstallGameServices(engine::Engine &engine, bool headless) {
	InstallGameServices(engine, headless ? nullptr : engine::CreateSdlMixerBackend());
}

} // namespace app
