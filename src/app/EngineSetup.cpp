/*
 * Registers the engine services of a run and finds the directory its data lives in. The overload
 * taking a bool only chooses the audio backend and hands on to the other one, so headless and
 * windowed runs get the same services in the same order.
 */
#include "app/EngineSetup.h"

#include "app/GameControls.h"
#include "engine/anim/AnimatorService.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SettingsStoreService.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiService.h"
#include "ui/GameLanguages.h"
#include "ui/GameTheme.h"
#include "sound/synth/SoundTable.h"

namespace app {

void InstallGameServices(engine::Engine &engine, std::unique_ptr<engine::AudioBackend> audio) {
	ui::EnsureLanguages();
	ui::UseGameTheme();
	engine.AddService<engine::SettingsStoreService>();
	engine.AddService<engine::InputService>().SetControlScheme(GameControls());
	engine.AddService<engine::UiService>();
	engine.AddService<engine::PhysicsWorld>();
	engine.AddService<engine::TweenService>();
	engine.AddService<engine::AnimatorService>();
	// Ownership of the backend passes to the service here, so `audio` must not be used below this
	// line.
	engine.AddService<engine::AudioService>(std::move(audio));
	// The game's clips are its own synthesised sounds, each made when first played.
	sound::synth::RegisterClips();
}

void InstallGameServices(engine::Engine &engine, bool headless) {
	// The conditional yields a unique_ptr, which selects the overload above instead of calling
	// this one again.
	InstallGameServices(engine, headless ? nullptr : engine::CreateSdlMixerBackend());
}

std::filesystem::path GameDataDir(const std::string &dataDir) {
	return engine::ResolveDataDir(dataDir, "futsal", "FUTSAL_DATA_DIR");
}

} // namespace app
