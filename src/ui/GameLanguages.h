#pragma once
// GameLanguages: the languages the game ships (lang/*.lang, built into the game) loaded into the
// string table, English first as the reference, then in the order the language panel offers them.

#include "engine/text/StringTable.h"

#include <span>
#include <string_view>

namespace ui {

// Codes in panel order; English is the reference and comes first.
inline constexpr std::string_view kLanguageOrder[] = { "en", "es", "pt", "fr", "de", "tr", "id", "vi" };

// Every built-in file, as the build found it (made from lang/ by the build).
std::span<const engine::LanguageSource> LanguageFiles();

// Loads them into the string table unless it already holds languages. Idempotent.
void					EnsureLanguages();
// Loads them again from scratch (tests).
void					LoadLanguages();

} // namespace ui
