#pragma once
// SetLanguage: the language panel: a new player picks the interface language once; later starts
// apply the stored choice silently.
//
// The choice is stored when the player makes it (a language button, or OK on the language shown),
// never for them: a player who quits at the panel sees it again on the next start. A stored index
// is checked against the panel's languages; one outside them (a damaged or older store) falls back
// to the first language and shows the panel again.

#include "engine/core/Component.h"
#include "engine/ui/UiScreen.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace menu {

class SetLanguage : public engine::Component {
public:
	static constexpr int	kSlots = 16;

	std::vector<std::string> Languages;					// scene: codes or names the string table knows, in panel order
	std::vector<engine::GameObject *> Ticks;			// scene: one check mark per language
	engine::GameObject *	panel = nullptr;			// scene: what is shown while the player chooses
	std::function<void()>	onClosed;					// the panel is done (at once when a choice is stored)

	// Bound to the language buttons: switches the texts at once, stores the choice, ticks it.
	void					ChangeLanguage(int LanguageID);
	// Bound to OK: keeps the language shown (storing it if the player took the first one as it
	// came) and closes the panel.
	void					Close();
	int						Shown() const { return shown; }

	// The stored choice, when it is one of `count` languages; -1 when none is stored or it is not.
	static int				StoredChoice(int count);
	// The game's languages in panel order (English first).
	static std::vector<std::string> Offered();
	// Switches to the stored choice of Offered() at a run's start, whatever scene comes first;
	// false (the reference language stays) when there is none to trust.
	static bool				ApplyStoredChoice();

	// The panel's parts: the title, one button per language under its own name with its tick,
	// and OK; the SetLanguage on it is wired to them.
	static engine::UiNode	Describe(const std::vector<std::string> &languages, std::function<void()> onClosed);

protected:
	void					Awake() override;

private:
	bool					Show(int index);
	void					Tick(int index);

	int						shown = 0;
};

} // namespace menu
