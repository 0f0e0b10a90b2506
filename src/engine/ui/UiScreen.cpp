/*
 * Turns a tree of UiNode descriptions into live GameObjects. The makers and chained setters only
 * fill in a value; nothing enters the scene until UiScreen::Build or BuildInto passes it to
 * BuildPart, which creates the object, places it, dresses it by kind, gives it a focus scope if
 * asked, builds its children and runs its wires last. The layout groups and scroll views are then
 * arranged over the whole result. Looks come from the shared UiTheme and are copied while
 * building, except beforeClick, which is read at each click.
 */
#include "engine/ui/UiScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UiFactory.h"

#include <algorithm>

namespace engine {

// Set it before building: a later change of sizes, fonts, sprites or colours does not reach parts
// already built.
UiTheme &UiTheme::Current() {
	static UiTheme theme;
	return theme;
}

// ---- description ----

namespace {

UiNode Make(UiNode::Kind kind, std::string name) {
	UiNode n;
	n.kind = kind;
	n.name = std::move(name);
	return n;
}

} // namespace

UiNode UiNode::Element(std::string name) { return Make(Kind::Element, std::move(name)); }
// The setters return a reference to the temporary node, and returning by value copies it out
// before it dies. Keeping such a reference past the end of the statement would leave it dangling.
UiNode UiNode::Panel(std::string name) { return Make(Kind::Panel, std::move(name)).Fill(); }
UiNode UiNode::Panel(std::string name, const Vec4 &c) { return Panel(std::move(name)).Colour(c); }
UiNode UiNode::Row(std::string name) { return Make(Kind::Row, std::move(name)).ChildAlignment(TextAnchor::MiddleCenter); }
UiNode UiNode::Column(std::string name) { return Make(Kind::Column, std::move(name)); }

UiNode UiNode::Grid(std::string name, const Vec2 &cell, int columnCount) {
	UiNode n = Make(Kind::Grid, std::move(name));
	n.cellSize = cell;
	n.columns = columnCount;
	return n;
}

// The content is stored as an ordinary child; BuildPart hands its rectangle to the ScrollView.
UiNode UiNode::Scroll(std::string name, UiNode content, bool vertical) {
	UiNode n = Make(Kind::Scroll, std::move(name));
	n.vertical = vertical;
	n.children.push_back(std::move(content));
	return n;
}

UiNode UiNode::Label(std::string name, std::string key, std::vector<std::string> values) {
	UiNode n = Make(Kind::Label, std::move(name));
	n.text = std::move(key);
	n.args = std::move(values);
	return n;
}

UiNode UiNode::Text(std::string name, std::string literal) {
	// Shares its kind with Label; the literal flag alone makes AddLabel set the text as it stands
	// instead of looking up a key.
	UiNode n = Make(Kind::Label, std::move(name));
	n.text = std::move(literal);
	n.literal = true;
	return n;
}

UiNode UiNode::Image(std::string name, std::string picture, const Vec4 &c) {
	return Make(Kind::Image, std::move(name)).Sprite(std::move(picture)).Colour(c);
}

UiNode UiNode::Button(std::string name, std::string key, std::function<void()> onClick) {
	UiNode n = Make(Kind::Button, std::move(name));
	n.text = std::move(key);
	n.action = std::move(onClick);
	return n;
}

UiNode UiNode::Toggle(std::string name, bool on, std::function<void(bool)> changed) {
	UiNode n = Make(Kind::Toggle, std::move(name));
	// Kept in the same float a slider uses; MakeControl reads anything above 0.5 as on.
	n.value = on ? 1.0f : 0.0f;
	n.toggled = std::move(changed);
	return n;
}

UiNode UiNode::Slider(std::string name, float min, float max, float v, std::function<void(float)> changed) {
	UiNode n = Make(Kind::Slider, std::move(name));
	n.minValue = min;
	n.maxValue = max;
	n.value = v;
	n.slid = std::move(changed);
	return n;
}

UiNode UiNode::Dialog(std::string name) { return Make(Kind::Dialog, std::move(name)).Fill().Hidden(); }

UiNode UiNode::Toast(std::string name, float showFor) {
	// Its lower edge sits 90 units above the parent's. A later At replaces both the place and this
	// offset.
	UiNode n = Make(Kind::Toast, std::move(name)).At(Place::Bottom, Vec2(0.0f, 90.0f)).Hidden();
	n.seconds = showFor;
	return n;
}

UiNode &UiNode::At(Place p, const Vec2 &o) { place = p; offset = o; return *this; }
// At and Fill write the same place, so the last one called wins. Fill leaves an earlier offset in
// force.
UiNode &UiNode::Fill(float m) { place = Place::Fill; margin = m; return *this; }
UiNode &UiNode::Size(const Vec2 &s) { size = s; return *this; }
UiNode &UiNode::Font(float s) { font = s; return *this; }
UiNode &UiNode::Bold() { bold = true; return *this; }
// The flag tells a colour that was asked for from the default white, so a part can be made white
// against the theme.
UiNode &UiNode::Colour(const Vec4 &c) { colour = c; hasColour = true; return *this; }
UiNode &UiNode::Align(TextAnchor a) { align = a; return *this; }
UiNode &UiNode::Sprite(std::string s) { sprite = std::move(s); return *this; }
UiNode &UiNode::Spacing(float gap) { spacing = Vec2(gap); return *this; }
UiNode &UiNode::Spacing(const Vec2 &gap) { spacing = gap; return *this; }
UiNode &UiNode::Pad(float all) { padding = Padding::All(all); return *this; }
UiNode &UiNode::Pad(const Padding &p) { padding = p; return *this; }
UiNode &UiNode::ChildAlignment(TextAnchor a) { childAlignment = a; return *this; }
UiNode &UiNode::StretchAcross() { stretchAcross = true; return *this; }
UiNode &UiNode::Hidden() { hidden = true; return *this; }
// Overwrites the back action even when called without one, so call OnBack after Focus, not before.
UiNode &UiNode::Focus(std::function<void()> onBack) { focus = true; back = std::move(onBack); return *this; }
// A back action is enough to make the part a FocusScope, even without Focus.
UiNode &UiNode::OnBack(std::function<void()> onBack) { back = std::move(onBack); return *this; }
UiNode &UiNode::First() { first = true; return *this; }
// Wires add up and run in the order given. Those made by Keep and KeepObject hold a reference to
// the caller's pointer, which has to live until the part is built.
UiNode &UiNode::Then(std::function<void(GameObject &)> wire) { wires.push_back(std::move(wire)); return *this; }
UiNode &UiNode::Add(UiNode child) { children.push_back(std::move(child)); return *this; }

// Adds to the children already there; it does not replace them.
UiNode &UiNode::Children(std::vector<UiNode> list) {
	for (UiNode &c : list) {
		children.push_back(std::move(c));
	}
	return *this;
}

// ---- building ----

namespace {

using Kind = UiNode::Kind;

Vec2 DefaultSize(const UiNode &n) {
	const UiTheme &theme = UiTheme::Current();
	switch (n.kind) {
	case Kind::Button: return theme.buttonSize;
	// Room for one line with some air, never less than the theme's font needs: font 48 gives a
	// height of 76.8, while font 20 under a theme font of 28 still gets 44.8.
	case Kind::Label: return Vec2(400.0f, std::max(n.font, theme.labelFont) * 1.6f);
	case Kind::Toggle: return Vec2(56.0f);
	case Kind::Slider: return Vec2(400.0f, 28.0f);
	case Kind::Toast: return Vec2(640.0f, 80.0f);
	case Kind::Scroll: return Vec2(600.0f, 400.0f);
	case Kind::Row:
	case Kind::Column:
	// Groups start at nothing, since AddGroup lets them grow to fit what they hold.
	case Kind::Grid: return Vec2(0.0f);
	default: return Vec2(100.0f);
	}
}

// Fractions of the parent with y growing upwards, so 1 is the top edge.
Vec2 PlacePoint(Place p) {
	switch (p) {
	case Place::TopLeft: return Vec2(0.0f, 1.0f);
	case Place::Top: return Vec2(0.5f, 1.0f);
	case Place::TopRight: return Vec2(1.0f, 1.0f);
	case Place::Left: return Vec2(0.0f, 0.5f);
	case Place::Right: return Vec2(1.0f, 0.5f);
	case Place::BottomLeft: return Vec2(0.0f, 0.0f);
	case Place::Bottom: return Vec2(0.5f, 0.0f);
	case Place::BottomRight: return Vec2(1.0f, 0.0f);
	case Place::Center:
	case Place::Fill: break;
	}
	return Vec2(0.5f);
}

void PlaceRect(RectTransform &rt, const UiNode &n) {
	if (n.place == Place::Fill) {
		rt.Stretch(n.margin);
		rt.anchoredPosition = n.offset;
		return;
	}
	const Vec2 point = PlacePoint(n.place);
	// One point serves as anchor and pivot: TopRight with offset (-20, -20) puts the part's own
	// top right corner 20 left of and 20 below the parent's.
	rt.Anchors(point, point).Pivot(point).Position(n.offset);
	// The width alone decides: when it is negative, both sides come from the default.
	rt.sizeDelta = n.size.x >= 0.0f ? n.size : DefaultSize(n);
}

engine::Label &AddLabel(GameObject &o, const UiNode &n, float defaultFont, const Vec4 &defaultColour) {
	engine::Label &l = o.AddComponent<engine::Label>();
	if (n.literal) {
		l.SetText(n.text);
	} else {
		l.SetKey(n.text, n.args);
	}
	l.fontSize = n.font > 0.0f ? n.font : defaultFont;
	l.bold = n.bold;
	l.alignment = n.align;
	// On a button the node's colour tints the plate, so it reaches the text only when the part is
	// itself a label.
	l.color = n.hasColour && n.kind == Kind::Label ? n.colour : defaultColour;
	return l;
}

// The theme's hook is looked up at the click, not here, so one set after building still runs. An
// empty action is allowed.
std::function<void()> Clicked(std::function<void()> action) {
	return [action = std::move(action)] {
		if (const auto &before = UiTheme::Current().beforeClick) {
			before();
		}
		if (action) {
			action();
		}
	};
}

void AddButton(GameObject &o, const UiNode &n) {
	const UiTheme &theme = UiTheme::Current();
	engine::Image &img = o.AddComponent<engine::Image>();
	img.sprite = n.sprite.empty() ? theme.buttonSprite : n.sprite;
	img.color = n.hasColour ? n.colour : theme.buttonColour;
	engine::Button &b = o.AddComponent<engine::Button>();
	b.onClick.Subscribe(Clicked(n.action));
	GameObject &t = o.GetScene().CreateObject("Text", &o);
	t.AddComponent<RectTransform>().Stretch(6.0f);
	// Relies on PlaceRect having run. Half the height caps the theme's font: at the default height
	// of 70 the text is min(32, 35) = 32, on a button 40 high it is 20. A font given on the node
	// overrides both.
	const float size = o.GetComponent<RectTransform>()->sizeDelta.y;
	AddLabel(t, n, std::min(theme.buttonFont, size * 0.5f), theme.buttonTextColour);
}

void AddGroup(GameObject &o, const UiNode &n) {
	LayoutGroup *g = nullptr;
	if (n.kind == Kind::Grid) {
		GridLayout &grid = o.AddComponent<GridLayout>();
		grid.cellSize = n.cellSize;
		grid.columns = n.columns;
		g = &grid;
	} else {
		// The casts give both branches of the conditional one type; references to the two sibling
		// classes would not convert to each other.
		LinearLayout &line = n.kind == Kind::Row ? static_cast<LinearLayout &>(o.AddComponent<RowLayout>())
												 : static_cast<LinearLayout &>(o.AddComponent<ColumnLayout>());
		line.stretchAcross = n.stretchAcross;
		g = &line;
	}
	g->spacing = n.spacing;
	g->padding = n.padding;
	g->childAlignment = n.childAlignment;
	// A row or column given a size keeps it; a grid grows with its cells either way.
	g->fitContent = n.size.x < 0.0f || n.kind == Kind::Grid;
}

void AddToast(GameObject &o, const UiNode &n) {
	const UiTheme &theme = UiTheme::Current();
	engine::Image &plate = o.AddComponent<engine::Image>();
	plate.sprite = n.sprite.empty() ? theme.toastSprite : n.sprite;
	plate.color = n.hasColour ? n.colour : theme.toastColour;
	// A notice must not swallow presses meant for what lies beneath it.
	plate.raycastTarget = false;
	GameObject &t = o.GetScene().CreateObject("Text", &o);
	t.AddComponent<RectTransform>().Stretch(10.0f);
	engine::Toast &toast = o.AddComponent<engine::Toast>();
	toast.showSeconds = n.seconds;
	// The toast keeps a pointer to the label on its child object, so that child has to stay as
	// long as the toast does.
	toast.message = &AddLabel(t, n, n.font > 0.0f ? n.font : theme.labelFont, theme.labelColour);
}

// What the part is, on its own object; returns where its children go.
GameObject &Dress(GameObject &o, const UiNode &n) {
	const UiTheme &theme = UiTheme::Current();
	switch (n.kind) {
	case Kind::Panel: o.AddComponent<engine::Image>().color = n.hasColour ? n.colour : theme.panelColour; break;
	case Kind::Dialog:
		o.AddComponent<engine::Image>().color = n.hasColour ? n.colour : theme.backdropColour;
		o.AddComponent<engine::Dialog>();
		break;
	case Kind::Label: AddLabel(o, n, theme.labelFont, theme.labelColour); break;
	case Kind::Image: {
		engine::Image &img = o.AddComponent<engine::Image>();
		img.sprite = n.sprite;
		// Read without asking hasColour, because the default is white and the Image maker sets a
		// colour anyway.
		img.color = n.colour;
		img.raycastTarget = false;
		break;
	}
	case Kind::Button: AddButton(o, n); break;
	case Kind::Row:
	case Kind::Column:
	case Kind::Grid: AddGroup(o, n); break;
	case Kind::Toast: AddToast(o, n); break;
	case Kind::Scroll: {
		ScrollView &view = o.AddComponent<ScrollView>();
		view.vertical = n.vertical;
		view.horizontal = !n.vertical;
		o.AddComponent<RectMask>();
		break;
	}
	// Toggles and sliders were already dressed by the factory; a plain element has only its
	// rectangle.
	case Kind::Toggle:
	case Kind::Slider:
	case Kind::Element: break;
	}
	return o;
}

GameObject &BuildPart(GameObject &parent, const UiNode &n);

// Groups take their places at once, so a built screen can be measured and pressed straight away.
void ArrangeTree(GameObject &o) {
	for (ScrollView *view : o.GetComponentsInChildren<ScrollView>()) {
		view->ScrollTo(view->Offset());		// anchors its content first
	}
	for (LayoutGroup *g : o.GetComponentsInChildren<LayoutGroup>()) {
		g->Arrange();
	}
	// Once more, now that arranging has settled the size of the content.
	for (ScrollView *view : o.GetComponentsInChildren<ScrollView>()) {
		view->ScrollTo(view->Offset());
	}
}

// Toggles and sliders come whole from the factory, children included.
GameObject &MakeControl(GameObject &parent, const UiNode &n) {
	// The position handed to the factory is a placeholder; BuildPart runs PlaceRect on the result.
	const Vec2 size = n.size.x >= 0.0f ? n.size : DefaultSize(n);
	if (n.kind == Kind::Toggle) {
		engine::Toggle &t = UiFactory::CreateToggle(parent, n.name, Vec2(0.0f), size, n.value > 0.5f);
		if (n.toggled) {
			auto changed = n.toggled;
			// Subscribed after the control has its starting value, so that value is not reported
			// as a change. A toggle runs the click hook as a button does; a slider does not.
			t.onValueChanged.Subscribe([changed](bool on) {
				if (const auto &before = UiTheme::Current().beforeClick) {
					before();
				}
				changed(on);
			});
		}
		return t.Object();
	}
	engine::Slider &s = UiFactory::CreateSlider(parent, n.name, Vec2(0.0f), size, n.minValue, n.maxValue, n.value);
	if (n.slid) {
		s.onValueChanged.Subscribe(n.slid);
	}
	return s.Object();
}

GameObject &BuildPart(GameObject &parent, const UiNode &n) {
	const bool control = n.kind == Kind::Toggle || n.kind == Kind::Slider;
	GameObject &o = control ? MakeControl(parent, n) : parent.GetScene().CreateObject(n.name, &parent);
	// Factory controls may bring their own rectangle, while a freshly created object needs one.
	RectTransform *rt = o.GetComponent<RectTransform>();
	if (!rt) {
		rt = &o.AddComponent<RectTransform>();
	}
	// Before Dress, because AddButton reads the height to choose its font.
	PlaceRect(*rt, n);
	Dress(o, n);
	if (n.focus || n.back) {
		FocusScope *scope = o.GetComponent<FocusScope>();
		// Reuses a scope the object already has, so it does not end up with two.
		scope = scope ? scope : &o.AddComponent<FocusScope>();
		if (n.back) {
			scope->onBack.Subscribe(n.back);
		}
	}
	// The scope has to exist by now: a child marked First searches upwards for it while being
	// built.
	for (const UiNode &child : n.children) {
		GameObject &c = BuildPart(o, child);
		if (n.kind == Kind::Scroll) {
			// With several children the last one built becomes the content.
			o.GetComponent<ScrollView>()->content = c.GetComponent<RectTransform>();
		}
	}
	if (n.first) {
		if (FocusScope *scope = o.GetComponentInParent<FocusScope>()) {
			// If several parts under one scope are marked First, the last one built wins; a part
			// without a Selectable sets null, and the navigator then falls back to reading order.
			scope->firstSelected = o.GetComponent<Selectable>();
		}
	}
	if (n.hidden) {
		// Arranged while still active, so the part has its layout when it is first shown.
		ArrangeTree(o);
		o.SetActive(false);
	}
	// Last, so the wiring sees the part as built (and may show what starts hidden).
	for (const auto &wire : n.wires) {
		wire(o);
	}
	return o;
}

} // namespace

GameObject &UiScreen::Build(GameObject &parent, const UiNode &node) {
	GameObject &o = BuildPart(parent, node);
	// Comes after all wires have run, so a wire on a part that is not hidden cannot count on final
	// positions within groups.
	ArrangeTree(o);
	return o;
}

void UiScreen::BuildInto(GameObject &element, const std::vector<UiNode> &parts) {
	for (const UiNode &part : parts) {
		BuildPart(element, part);
	}
	// Once, after all the parts, and over the whole element, including whatever it held before.
	ArrangeTree(element);
}

// Borrows a blank node to share the placing rules of described parts: a negative width gives the
// plain default of 100 by 100, and Place::Fill ignores the size.
void UiScreen::Pin(GameObject &element, Place place, const Vec2 &offset, const Vec2 &size) {
	RectTransform *rt = element.GetComponent<RectTransform>();
	rt = rt ? rt : &element.AddComponent<RectTransform>();
	UiNode n;
	n.place = place;
	n.offset = offset;
	n.size = size;
	PlaceRect(*rt, n);
}

} // namespace engine
