/*
 * Assembles UI controls as small object trees and returns the component a caller is likely to
 * configure further. Most builders start from CreateElement, add a picture and a control to that
 * object, then create child parts and hand them to the control by pointer. The moving or marking
 * parts of toggles, sliders and joysticks have raycasts turned off, so that presses land on the
 * control's own object.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VirtualControls.h"

namespace engine {

Canvas &UiFactory::CreateCanvas(Scene &scene, std::string name, int sortOrder) {
	GameObject &o = scene.CreateObject(std::move(name));
	// For a root canvas, UiLayout takes the frame from the Canvas component and not from this
	// RectTransform.
	o.AddComponent<RectTransform>().Stretch();
	Canvas &c = o.AddComponent<Canvas>();
	// Higher orders are drawn later and so lie on top; equal orders fall back to creation order.
	c.sortOrder = sortOrder;
	return c;
}

// Adds neither a picture nor a handler, so the bare element catches no presses until a caller
// gives it one.
GameObject &UiFactory::CreateElement(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size) {
	GameObject &o = parent.GetScene().CreateObject(std::move(name), &parent);
	o.AddComponent<RectTransform>().Position(position).Size(size);
	return o;
}

GameObject &UiFactory::CreatePanel(GameObject &parent, std::string name, const Vec4 &background) {
	GameObject &o = parent.GetScene().CreateObject(std::move(name), &parent);
	o.AddComponent<RectTransform>().Stretch();
	o.AddComponent<Image>().color = background;
	return o;
}

Image &UiFactory::CreateImage(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
							  std::string sprite, const Vec4 &color) {
	Image &img = CreateElement(parent, std::move(name), position, size).AddComponent<Image>();
	img.sprite = std::move(sprite);
	img.color = color;
	return img;
}

Label &UiFactory::CreateLabel(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
							  std::string text, float fontSize) {
	Label &l = CreateElement(parent, std::move(name), position, size).AddComponent<Label>();
	l.text = std::move(text);
	l.fontSize = fontSize;
	return l;
}

Button &UiFactory::CreateButton(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
								std::string text, std::string sprite) {
	GameObject &o = CreateElement(parent, std::move(name), position, size);
	o.AddComponent<Image>().sprite = std::move(sprite);
	Button &b = o.AddComponent<Button>();
	// The label is a separate object, but a press that lands on it still reaches the button,
	// because the event system climbs from the hit object to the nearest handler.
	GameObject &t = o.GetScene().CreateObject("Text", &o);
	t.AddComponent<RectTransform>().Stretch(4.0f);
	Label &l = t.AddComponent<Label>();
	l.text = std::move(text);
	l.color = colors::Black;
	// Half the button's height, capped at 32: a height of 50 gives 25, while a height of 80 would
	// give 40 and is held to 32.
	l.fontSize = std::min(32.0f, size.y * 0.5f);
	return b;
}

Toggle &UiFactory::CreateToggle(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size, bool on) {
	GameObject &o = CreateElement(parent, std::move(name), position, size);
	o.AddComponent<Image>();
	Toggle &t = o.AddComponent<Toggle>();
	GameObject &mark = o.GetScene().CreateObject("Checkmark", &o);
	// A fifth of the height, 8 for a toggle 40 high, so the mark keeps its proportion to the box.
	mark.AddComponent<RectTransform>().Stretch(size.y * 0.2f);
	Image &m = mark.AddComponent<Image>();
	m.color = colors::Black;
	m.raycastTarget = false;
	// Connected before the state is set, so the toggle already has its mark when it takes its
	// first value.
	t.graphic = &m;
	t.SetIsOnWithoutNotify(on);
	return t;
}

Slider &UiFactory::CreateSlider(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
								float min, float max, float value, bool wholeNumbers) {
	GameObject &o = CreateElement(parent, std::move(name), position, size);
	o.AddComponent<Image>().color = Vec4(0.25f, 0.25f, 0.25f, 1.0f);
	Slider &s = o.AddComponent<Slider>();
	GameObject &fill = o.GetScene().CreateObject("Fill", &o);
	RectTransform &fillRect = fill.AddComponent<RectTransform>();
	// Anchored to the left edge over the full height with no width of its own: in a 200 by 20
	// slider it starts 0 by 20. The pivot on the left edge makes added width grow to the right.
	fillRect.Anchors(Vec2(0.0f), Vec2(0.0f, 1.0f)).Pivot(Vec2(0.0f, 0.5f)).Size(Vec2(0.0f));
	Image &fillImage = fill.AddComponent<Image>();
	fillImage.color = Vec4(0.2f, 0.7f, 0.3f, 1.0f);
	fillImage.raycastTarget = false;
	GameObject &handle = o.GetScene().CreateObject("Handle", &o);
	RectTransform &handleRect = handle.AddComponent<RectTransform>();
	// A square 1.4 times the track's height, so a track 20 high gets a 28 by 28 handle that is
	// easy to see.
	handleRect.Anchors(Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f)).Size(Vec2(size.y * 1.4f));
	handle.AddComponent<Image>().raycastTarget = false;
	s.fillRect = &fillRect;
	s.handleRect = &handleRect;
	// The parts and the range go in before the value, so the value is set under the slider's final
	// limits.
	s.SetRange(min, max, wholeNumbers);
	s.SetValueWithoutNotify(value);
	return s;
}

VirtualJoystick &UiFactory::CreateJoystick(GameObject &parent, std::string name, const Vec2 &position, float diameter) {
	GameObject &o = CreateElement(parent, std::move(name), position, Vec2(diameter));
	Image &base = o.AddComponent<Image>();
	base.sprite = "ui/joystick_base";
	base.color = Vec4(1.0f, 1.0f, 1.0f, 0.5f);
	VirtualJoystick &j = o.AddComponent<VirtualJoystick>();
	GameObject &knob = o.GetScene().CreateObject("Handle", &o);
	RectTransform &knobRect = knob.AddComponent<RectTransform>();
	// The knob scales with the base: a diameter of 200 gives a knob of 90.
	knobRect.Size(Vec2(diameter * 0.45f));
	Image &k = knob.AddComponent<Image>();
	k.sprite = "ui/joystick_knob";
	k.color = Vec4(1.0f, 1.0f, 1.0f, 0.8f);
	// The base stays the top-most raycast target even where the knob covers it.
	k.raycastTarget = false;
	j.handle = &knobRect;
	return j;
}

VirtualButton &UiFactory::CreateVirtualButton(GameObject &parent, std::string name, std::string buttonName,
											  const Vec2 &position, float diameter, std::string sprite) {
	GameObject &o = CreateElement(parent, std::move(name), position, Vec2(diameter));
	Image &img = o.AddComponent<Image>();
	// Reads buttonName, so it must run before the name is moved into the component below. A button
	// named "Jump" without a sprite gets "ui/button_Jump".
	img.sprite = sprite.empty() ? "ui/button_" + buttonName : std::move(sprite);
	img.color = Vec4(1.0f, 1.0f, 1.0f, 0.7f);
	VirtualButton &b = o.AddComponent<VirtualButton>();
	b.buttonName = std::move(buttonName);
	return b;
}

} // namespace engine
