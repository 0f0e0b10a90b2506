#pragma once
// GameTheme: how the game's described screens look and sound: rounded buttons in the game's
// colours, the panels' dark blue, and the click every control plays before it acts.

namespace ui {

// Sets the engine's UI theme to the game's (once per run, before any screen is built).
void					UseGameTheme();

} // namespace ui
