#pragma once
// EngineSetup: installs the engine services every run of the game needs, in their stage order,
// the game's texts in every language it ships and the look of its screens.
//
// Order (each stage runs its services in this order): settings saver (the previous frame's changes
// reach the file first), input, UI (joins the input stage for the on-screen controls), physics,
// tweens, animators, audio. Headless runs use the recording audio backend, windowed ones the
// SDL_mixer device (or the recorder when no device opens). The input reads the game's controls and
// the audio knows the game's clips.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AudioBackend;
class Engine;
}

namespace app {

inline constexpr const char *kGameTitle = "Futsal";

void					InstallGameServices(engine::Engine &engine, bool headless);
// As above with the audio backend the caller chose (nullptr: the headless recorder).
void					InstallGameServices(engine::Engine &engine, std::unique_ptr<engine::AudioBackend> audio);

// Where the career is kept: `dataDir` (--data-dir) when given, else $FUTSAL_DATA_DIR, else
// $XDG_DATA_HOME/futsal, else ~/.local/share/futsal.
std::filesystem::path	GameDataDir(const std::string &dataDir);

} // namespace app
