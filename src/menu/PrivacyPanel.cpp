#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "menu/MenuPanels.h"
#include "menu/MenuParts.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

// The privacy note, readable in the game itself; the full policy opens in the browser. Closing it
// (accept, or the back key) marks the first run as done.
UiNode PrivacyPanel(MainManager &m) {
	auto close = [&m] { m.OpenPrivacy(false); };
	UiNode text = UiNode::Column("PrivacyText").Spacing(16.0f).StretchAcross().Children({
		UiNode::Label("Body", "privacy.body").Size(860.0f, 90.0f).Font(28.0f),
		UiNode::Label("Details", "privacy.details").Size(860.0f, 240.0f).Font(24.0f).Align(engine::TextAnchor::UpperLeft),
	});
	return MenuPanel("PrivacyScreen", close).KeepObject(m.PrivacyScreen).Children({
		Heading("privacy.title"),
		UiNode::Scroll("PrivacyScroll", std::move(text)).At(Place::Center, Vec2(0.0f, 20.0f)).Size(880.0f, 400.0f),
		UiNode::Row("Buttons").Spacing(20.0f).At(Place::Bottom, Vec2(0.0f, 30.0f)).Children({
			UiNode::Button("ReadButton", "privacy.read", [&m] { m.OpenPrivacyLink(); }).Size(look::kSmallButton),
			UiNode::Button("AcceptButton", "privacy.accept", close).Size(look::kSmallButton).First(),
		}),
	});
}

} // namespace menu
