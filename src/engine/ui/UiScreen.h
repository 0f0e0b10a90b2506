#pragma once
// UiScreen: a screen written as a short description of its parts and built in one call:
//
//     using engine::UiNode;
//     UiScreen::Build(canvas, UiNode::Panel("PausePanel").Focus(resume).Hidden().Children({
//         UiNode::Label("Title", "pause.title").At(Place::Top, Vec2(0, -60)).Font(48).Bold(),
//         UiNode::Column("Buttons").Spacing(20).Children({
//             UiNode::Button("ResumeButton", "pause.resume", resume),
//             UiNode::Button("MenuButton", "pause.menu", menu),
//         }),
//     }));
//
// Every part is an object named as the description names it, so a button's path is the screen's
// name and its own ("PausePanel/ResumeButton") whatever groups lie between (UiDriver finds it
// through them). A part stands at a place of its parent (an edge, a corner, the centre, or
// filling it) plus an offset; inside a layout group the group places it. Labels take string
// table keys (Text takes a literal, for names and numbers). The look of buttons, labels and
// dialogs comes from the current UiTheme, which the game sets once.

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Where a part stands in its parent: the point of the parent it is pinned to, which is also
// the part's own point that sits there. Fill stretches it over the parent less a margin.
enum class Place { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill };

struct UiTheme {
	Vec2				buttonSize = Vec2(300.0f, 70.0f);
	std::string			buttonSprite;
	Vec4				buttonColour = colors::White;
	Vec4				buttonTextColour = colors::Black;
	float				buttonFont = 32.0f;
	float				labelFont = 28.0f;
	Vec4				labelColour = colors::White;
	Vec4				panelColour = Vec4(0.0f, 0.0f, 0.0f, 0.6f);
	Vec4				backdropColour = Vec4(0.0f, 0.0f, 0.0f, 0.7f);
	std::string			toastSprite;
	Vec4				toastColour = Vec4(0.0f, 0.0f, 0.0f, 0.8f);
	// Runs before every described button's action (the game's click sound).
	std::function<void()> beforeClick;

	static UiTheme &	Current();
};

class UiNode {
public:
	enum class Kind { Element, Panel, Row, Column, Grid, Scroll, Label, Image, Button, Toggle, Slider, Dialog, Toast };

	static UiNode		Element(std::string name);
	// Fills its parent with a colour (the theme's panel colour unless given); catches presses.
	static UiNode		Panel(std::string name);
	static UiNode		Panel(std::string name, const Vec4 &colour);
	static UiNode		Row(std::string name);
	static UiNode		Column(std::string name);
	static UiNode		Grid(std::string name, const Vec2 &cellSize, int columns = 0);
	// A clipped window onto `content` (a column, row or grid that grows with what it holds).
	static UiNode		Scroll(std::string name, UiNode content, bool vertical = true);
	static UiNode		Label(std::string name, std::string key, std::vector<std::string> args = {});
	static UiNode		Text(std::string name, std::string literal);
	static UiNode		Image(std::string name, std::string sprite = {}, const Vec4 &colour = colors::White);
	static UiNode		Button(std::string name, std::string key, std::function<void()> action);
	static UiNode		Toggle(std::string name, bool on, std::function<void(bool)> changed);
	static UiNode		Slider(std::string name, float min, float max, float value, std::function<void(float)> changed);
	// A modal dialog over a full-screen backdrop; starts hidden. Back closes it unless OnBack.
	static UiNode		Dialog(std::string name);
	// A notice that hides itself `seconds` after each showing; starts hidden.
	static UiNode		Toast(std::string name, float seconds = 2.0f);

	UiNode &			At(Place place, const Vec2 &offset = Vec2(0.0f));
	UiNode &			Fill(float margin = 0.0f);
	UiNode &			Size(const Vec2 &size);
	UiNode &			Size(float width, float height) { return Size(Vec2(width, height)); }
	UiNode &			Font(float size);
	UiNode &			Bold();
	UiNode &			Colour(const Vec4 &colour);
	UiNode &			Align(TextAnchor anchor);
	UiNode &			Sprite(std::string sprite);
	UiNode &			Spacing(float gap);
	UiNode &			Spacing(const Vec2 &gap);
	UiNode &			Pad(float all);
	UiNode &			Pad(const Padding &padding);
	UiNode &			ChildAlignment(TextAnchor anchor);
	UiNode &			StretchAcross();
	UiNode &			Hidden();
	// Makes the part a FocusScope (keyboard and pad move among its buttons); `back` is the back key.
	UiNode &			Focus(std::function<void()> back = {});
	UiNode &			OnBack(std::function<void()> back);
	// The focus lands here when its scope opens.
	UiNode &			First();
	UiNode &			Then(std::function<void(GameObject &)> wire);
	template <typename T>
	UiNode &			Keep(T *&out) {
							return Then([&out](GameObject &o) { out = o.GetComponent<T>(); });
						}
	UiNode &			KeepObject(GameObject *&out) {
							return Then([&out](GameObject &o) { out = &o; });
						}
	UiNode &			Add(UiNode child);
	UiNode &			Children(std::vector<UiNode> children);

	Kind				kind = Kind::Element;
	std::string			name;
	std::string			text;				// a key, or the literal for Text
	bool				literal = false;
	std::vector<std::string> args;
	Place				place = Place::Center;
	Vec2				offset = Vec2(0.0f);
	float				margin = 0.0f;
	Vec2				size = Vec2(-1.0f);	// negative: the kind's own default
	float				font = 0.0f;		// 0: the theme's
	bool				bold = false;
	bool				hasColour = false;
	Vec4				colour = colors::White;
	TextAnchor			align = TextAnchor::MiddleCenter;
	std::string			sprite;
	Vec2				spacing = Vec2(0.0f);
	Padding				padding;
	TextAnchor			childAlignment = TextAnchor::UpperCenter;
	bool				stretchAcross = false;
	bool				hidden = false;
	bool				focus = false;
	bool				first = false;
	Vec2				cellSize = Vec2(100.0f);
	int					columns = 0;
	bool				vertical = true;
	float				seconds = 2.0f;
	float				minValue = 0.0f, maxValue = 1.0f, value = 0.0f;
	std::function<void()> action;
	std::function<void()> back;
	std::function<void(bool)> toggled;
	std::function<void(float)> slid;
	std::vector<std::function<void(GameObject &)>> wires;
	std::vector<UiNode>	children;
};

class UiScreen {
public:
	// Builds the part and everything in it under `parent`; returns the part's object.
	static GameObject &	Build(GameObject &parent, const UiNode &node);
	// Builds parts into an element made elsewhere (a panel the scene already holds).
	static void			BuildInto(GameObject &element, const std::vector<UiNode> &parts);
	// Pins an element to a place of its parent (what At does), for elements built by hand.
	static void			Pin(GameObject &element, Place place, const Vec2 &offset, const Vec2 &size);
};

} // namespace engine
