/*
 * Lets the player pick the language and remembers the choice as an index into the offered list.
 * Describe lays out the panel and attaches the component when the panel is built; Awake then
 * either applies a stored choice and closes, or shows the first language and waits. Buttons lead
 * to ChangeLanguage, which shows, stores and ticks the choice, and OkButton leads to Close. Since
 * the index is what gets stored, reordering the offered languages changes what an old choice
 * means.
 */
#include "menu/SetLanguage.h"

#include "career/StoreKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Graphic.h"
#include "ui/GameLanguages.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace menu {

using engine::GameObject;
using engine::Place;
using engine::SettingsStore;
using engine::StringTable;
using engine::UiNode;
using engine::Vec2;
namespace keys = career::keys;

namespace {

constexpr Vec2			kButton(280.0f, 70.0f);
constexpr Vec2			kGap(20.0f, 18.0f);
constexpr int			kColumns = 4;
constexpr engine::Vec4	kTickColour(0.12f, 0.62f, 0.33f, 1.0f);

// Every language under its own name ("Español", not the shown language's word for it).
std::string OwnName(const std::string &language) {
	// A language missing from the string table is shown by its identifier, so its button is never
	// blank for that reason.
	const int index = StringTable::IndexOf(language);
	return index >= 0 ? StringTable::Get(index, "language.name") : language;
}

using Owner = std::shared_ptr<SetLanguage *>;

// The tick sits on the button's top right corner, clear of the longest names.
UiNode LanguageButton(const std::string &language, int id, const Owner &owner) {
	// The shared cell holds null until the panel is built, so the click tests it before use. The
	// button's text key is empty because the name is written straight into its label.
	return UiNode::Button(language, "", [owner, id] {
			   if (*owner) {
				   (*owner)->ChangeLanguage(id);
			   }
		   })
		.Size(kButton)
		.Sprite("ui/rounded")
		.Then([name = OwnName(language)](GameObject &o) {
			if (engine::Label *label = o.GetComponentInChildren<engine::Label>()) {
				label->SetText(name);
			}
		})
		.Children({ UiNode::Image("Tick", "ui/check", kTickColour).At(Place::TopRight, Vec2(12.0f, 12.0f)).Size(34.0f, 34.0f).Hidden() });
}

} // namespace

int SetLanguage::StoredChoice(int count) {
	// The separate flag tells a player who chose language 0 from one who has not chosen yet.
	if (SettingsStore::GetInt(keys::isLanguageSelected) != 1) {
		return -1;
	}
	const int stored = SettingsStore::GetInt(keys::SelectedLanguage);
	// Guards the later indexing: with 10 languages, 0 to 9 pass, while 10 or -1 counts as no
	// choice.
	if (stored < 0 || stored >= count) {
		engine::Log::Warningf("Stored language {} is not one of the {} offered; asking again", stored, count);
		return -1;
	}
	return stored;
}

std::vector<std::string> SetLanguage::Offered() {
	return std::vector<std::string>(std::begin(ui::kLanguageOrder), std::end(ui::kLanguageOrder));
}

// Applies the choice without a panel. The range test comes first in the return, so -1 is never
// used as an index; false means nothing stored could be applied.
bool SetLanguage::ApplyStoredChoice() {
	const std::vector<std::string> languages = Offered();
	const int stored = StoredChoice(static_cast<int>(languages.size()));
	return stored >= 0 && StringTable::SetLanguage(languages[stored]);
}

// Reads Languages, Ticks, panel and onClosed, so these have to be filled before it runs.
void SetLanguage::Awake() {
	if (Languages.size() > static_cast<size_t>(kSlots)) {
		Languages.resize(kSlots);
	}
	const int stored = StoredChoice(static_cast<int>(Languages.size()));
	// A stored choice skips the panel but still calls onClosed, so whatever waits for the panel
	// goes on in the same way.
	if (stored >= 0 && Show(stored)) {
		Tick(stored);
		if (panel) {
			panel->SetActive(false);
		}
		if (onClosed) {
			onClosed();
		}
		return;
	}
	// A new player (or a choice that cannot be shown): the first language, not stored until chosen.
	Show(0);
	Tick(0);
	if (panel) {
		panel->SetActive(true);
	}
}

bool SetLanguage::Show(int index) {
	// The range is tested before Languages is indexed. On failure the string table falls back to
	// language 0 and shown follows it, so both agree even when the list is empty.
	if (index < 0 || index >= static_cast<int>(Languages.size()) || !StringTable::SetLanguage(Languages[index])) {
		StringTable::SetLanguage(0);
		shown = 0;
		return false;
	}
	shown = index;
	return true;
}

// At most one tick is left on; an index with no entry clears them all. Empty entries are skipped
// but keep their place.
void SetLanguage::Tick(int index) {
	for (size_t i = 0; i < Ticks.size(); ++i) {
		if (Ticks[i]) {
			Ticks[i]->SetActive(static_cast<int>(i) == index);
		}
	}
}

void SetLanguage::ChangeLanguage(int LanguageID) {
	// Only a language that could be shown is stored, so a failed pick leaves the saved choice
	// untouched.
	if (!Show(LanguageID)) {
		engine::Log::Warningf("No language {} on the panel", LanguageID);
		return;
	}
	SettingsStore::SetInt(keys::isLanguageSelected, 1);
	SettingsStore::SetInt(keys::SelectedLanguage, LanguageID);
	Tick(LanguageID);
}

void SetLanguage::Close() {
	// Stores the language on show even if no button was pressed, so accepting the default counts
	// as a choice and the panel does not ask again next time.
	ChangeLanguage(shown);
	if (panel) {
		panel->SetActive(false);
	}
	if (onClosed) {
		onClosed();
	}
}

// Needs distinct language names, since each one also names its button and is part of the path by
// which its tick is found.
UiNode SetLanguage::Describe(const std::vector<std::string> &languages, std::function<void()> onClosed) {
	// The buttons reach the component once it is on the panel; the description is built first.
	const Owner owner = std::make_shared<SetLanguage *>(nullptr);
	const int count = static_cast<int>(std::min(languages.size(), static_cast<size_t>(kSlots)));
	// Rounds up: 10 languages in 4 columns give (10 + 3) / 4 = 3 rows.
	const int rows = (count + kColumns - 1) / kColumns;
	// Gaps lie only between cells, hence one fewer than columns or rows: 4 columns are 4 * 280 + 3
	// * 20 = 1180 wide, and 3 rows are 3 * 70 + 2 * 18 = 246 high.
	const Vec2 gridSize(kColumns * kButton.x + (kColumns - 1) * kGap.x, rows * kButton.y + (rows - 1) * kGap.y);
	UiNode grid = UiNode::Grid("Languages", kButton, kColumns).Spacing(kGap).Size(gridSize).At(Place::Center, Vec2(0.0f, 10.0f));
	for (int i = 0; i < count; ++i) {
		grid.Add(LanguageButton(languages[i], i, owner));
	}
	UiNode panel = UiNode::Panel("LanguagePanel", engine::Vec4(0.02f, 0.03f, 0.06f, 0.96f)).Focus().Children({
		UiNode::Label("Title", "language.title").At(Place::Top, Vec2(0.0f, -70.0f)).Size(900.0f, 80.0f).Font(52.0f).Bold(),
		std::move(grid),
		UiNode::Button("OkButton", "common.ok", [owner] {
			if (*owner) {
				(*owner)->Close();
			}
		}).At(Place::Bottom, Vec2(0.0f, 70.0f)).Size(260.0f, 70.0f).Sprite("ui/rounded"),
	});
	// Runs on the built panel and captures copies, as the arguments of Describe are gone by then.
	panel.Then([owner, languages, onClosed = std::move(onClosed)](GameObject &o) {
		SetLanguage &set = o.AddComponent<SetLanguage>();
		*owner = &set;
		set.Languages = languages;
		set.panel = &o;
		set.onClosed = onClosed;
		for (const std::string &language : set.Languages) {
			// The path repeats the names given above: the grid "Languages", the button named after
			// its language, and its "Tick" child. Renaming one of them loses the ticks.
			engine::Transform *tick = o.GetTransform().Find("Languages/" + language + "/Tick");
			// A missing tick is stored as null and not skipped, so Ticks[i] still belongs to
			// Languages[i]. Languages beyond kSlots have no button and end up here as well.
			set.Ticks.push_back(tick ? &tick->Object() : nullptr);
		}
	});
	return panel;
}

} // namespace menu
