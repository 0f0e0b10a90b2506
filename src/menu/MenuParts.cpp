/*
 * Builds the shared pieces of the menu panels as UiNode descriptions. Each function returns a node
 * that the panel places among its children; object names are derived from the name passed in, and
 * button paths depend on them. Parts that change later are handed back through pointer references
 * or MainManager's lists, which are filled when the node becomes a real object, so whatever they
 * refer to must still exist then.
 */
#include "menu/MenuParts.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"

namespace menu {

using engine::Place;
using engine::UiNode;
using engine::Vec2;

UiNode MenuPanel(std::string name, std::function<void()> back) {
	return UiNode::Panel(std::move(name), look::kBackground).Hidden().Focus(std::move(back));
}

UiNode Heading(std::string key) {
	return UiNode::Label("Title", std::move(key)).At(Place::Top, Vec2(0.0f, -24.0f)).Size(640.0f, 64.0f).Font(46.0f).Bold();
}

// Several panels carry a top bar, so each one built appends its own flag and label to
// MainManager's lists instead of overwriting a single pointer. An update has to go through the
// whole list or some panels would show old values.
UiNode TopBar(MainManager &m) {
	return UiNode::Row("TopBar").Spacing(12.0f).ChildAlignment(engine::TextAnchor::MiddleRight).At(Place::TopRight, Vec2(-24.0f, -24.0f))
		.Children({
			UiNode::Image("TopBarFlag").Size(66.0f, 44.0f).Then([&m](engine::GameObject &o) {
				m.TopBarFlag.push_back(o.GetComponent<engine::Image>());
			}),
			UiNode::Label("CashText", "currency.amount", { "0" }).Size(190.0f, 44.0f).Font(30.0f).Bold()
				.Align(engine::TextAnchor::MiddleLeft).Colour(look::kHighlight).Then([&m](engine::GameObject &o) {
					m.CashText.push_back(o.GetComponent<engine::Label>());
				}),
		});
}

UiNode BackButton(std::function<void()> back) {
	return UiNode::Button("BackButton", "common.back", std::move(back)).Size(look::kSmallButton).At(Place::BottomLeft, Vec2(30.0f, 30.0f));
}

// The frame uses name + "Bar" before name is moved into the fill; the call chain is evaluated from
// left to right, so the order is sound. "SpeedImage" thus gives a frame "SpeedImageBar" with the
// child "SpeedImage".
UiNode Bar(std::string name, const Vec2 &size, const engine::Vec4 &colour, engine::Image *&fill) {
	return UiNode::Image(name + "Bar", {}, look::kBarBack).Size(size).Children({
		UiNode::Image(std::move(name), {}, colour).Fill(3.0f).Then([&fill](engine::GameObject &o) {
			// Runs when the object is created, long after Bar has returned, so fill must refer to
			// a pointer that lives on, such as a member, and not to a caller's local.
			fill = o.GetComponent<engine::Image>();
			// With a horizontal fill the picture shows a share of its width, so a value can be
			// shown without resizing the node.
			fill->type = engine::ImageType::Filled;
			fill->fillMethod = engine::FillMethod::Horizontal;
		}),
	});
}

// For "Speed" with suffix "2" the caption key becomes "menu.speed", while the objects are named
// "SpeedImage2", "SpeedPercentage2" and "SpeedUpgradeButton2". The caption object gets no suffix.
UiNode RatingRow(std::string rating, const std::string &suffix, RatingView &view, std::function<void()> buy) {
	std::string key = "menu." + rating;
	for (char &c : key) {
		// The cast to unsigned char is needed because std::tolower is undefined for negative
		// values other than EOF, which a plain char may hold.
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	}
	return UiNode::Row(rating + "Row" + suffix).Spacing(12.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
		UiNode::Label(rating + "Caption", key).Size(140.0f, 44.0f).Align(engine::TextAnchor::MiddleLeft).Colour(look::kCaption),
		Bar(rating + "Image" + suffix, Vec2(150.0f, 24.0f), look::kBarFill, view.fill),
		UiNode::Text(rating + "Percentage" + suffix, "0").Size(60.0f, 44.0f).Bold().Keep(view.number),
		UiNode::Button(rating + "UpgradeButton" + suffix, "menu.plus", std::move(buy)).Size(60.0f, 56.0f).Keep(view.upgrade),
	});
}

// The value label starts empty and is found again only through the kept pointer, so the owner has
// to write the first text.
UiNode Stepper(const std::string &name, std::string captionKey, engine::Label *&value, std::function<void()> previous,
			   std::function<void()> next) {
	return UiNode::Row(name + "Stepper").Spacing(10.0f).ChildAlignment(engine::TextAnchor::MiddleLeft).Children({
		UiNode::Label(name + "Caption", std::move(captionKey)).Size(230.0f, 44.0f).Align(engine::TextAnchor::MiddleLeft).Colour(look::kCaption),
		UiNode::Button(name + "PrevButton", "menu.previous", std::move(previous)).Size(look::kArrow),
		UiNode::Text(name + "Text", "").Size(190.0f, 44.0f).Bold().Keep(value),
		UiNode::Button(name + "NextButton", "menu.next", std::move(next)).Size(look::kArrow),
	});
}

UiNode NameButton(std::string name, std::string literal, std::function<void()> action) {
	UiNode button = UiNode::Button(std::move(name), std::move(literal), std::move(action));
	// Marks the text as literal, so a name is shown as it stands instead of being looked up as a
	// string table key.
	button.literal = true;
	return button;
}

// As in Bar, name is moved last: the row and the caption have already built their names from it.
UiNode FigureRow(std::string name, std::string captionKey, engine::Label *&value) {
	return UiNode::Row(name + "Row").Spacing(20.0f).Children({
		UiNode::Label(name + "Caption", std::move(captionKey)).Size(420.0f, 42.0f).Align(engine::TextAnchor::MiddleLeft).Colour(look::kCaption),
		UiNode::Text(std::move(name), "0").Size(140.0f, 42.0f).Bold().Align(engine::TextAnchor::MiddleRight).Keep(value),
	});
}

} // namespace menu
