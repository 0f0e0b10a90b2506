#include "ui/GameLanguages.h"

#include "engine/core/RunStatics.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {
// A fresh run starts in the reference language until the player's choice is applied.
const engine::RunStatics::Registrar kLanguage{ "Language", engine::RunStatics::Lifetime::Run,
											   [] { engine::StringTable::SetLanguage(0); } };
} // namespace

void LoadLanguages() {
	engine::StringTable::Clear();
	std::vector<engine::LanguageSource> files(LanguageFiles().begin(), LanguageFiles().end());
	// Panel order first; a file the order does not name yet (a new translation) comes after.
	auto rank = [](const engine::LanguageSource &s) {
		const auto at = std::find(std::begin(kLanguageOrder), std::end(kLanguageOrder), s.code);
		return static_cast<int>(at - std::begin(kLanguageOrder));
	};
	std::stable_sort(files.begin(), files.end(), [&](const auto &a, const auto &b) { return rank(a) < rank(b); });
	engine::StringTable::AddLanguages(files);
}

void EnsureLanguages() {
	if (engine::StringTable::LanguageCount() == 0) {
		LoadLanguages();
	}
}

} // namespace ui
