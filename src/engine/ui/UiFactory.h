#pragma once
// UiFactory: builds common UI elements for scene builders: a canvas, panels, labels, pictures,
// buttons, toggles, sliders and the on-screen controls, each an object with a RectTransform.

#include "engine/ui/UiTypes.h"

#include <string>

namespace engine {

class Scene;
class GameObject;
class Canvas;
class Image;
class Label;
class Button;
class Toggle;
class Slider;
class VirtualJoystick;
class VirtualButton;

class UiFactory {
public:
	static Canvas &		CreateCanvas(Scene &scene, std::string name, int sortOrder = 0);
	// A full-screen panel (stretched over its parent) with a background colour.
	static GameObject &	CreatePanel(GameObject &parent, std::string name, const Vec4 &background = Vec4(0, 0, 0, 0.6f));
	static GameObject &	CreateElement(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size);
	static Image &		CreateImage(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
									std::string sprite = {}, const Vec4 &color = colors::White);
	static Label &		CreateLabel(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
									std::string text, float fontSize = 28.0f);
	// A button with a background picture and a stretched child label named "Text".
	static Button &		CreateButton(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
									 std::string text = {}, std::string sprite = {});
	static Toggle &		CreateToggle(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size, bool on);
	// A horizontal slider with children "Fill" and "Handle".
	static Slider &		CreateSlider(GameObject &parent, std::string name, const Vec2 &position, const Vec2 &size,
									 float min, float max, float value, bool wholeNumbers = false);
	static VirtualJoystick &CreateJoystick(GameObject &parent, std::string name, const Vec2 &position, float diameter);
	// With no sprite named, the picture is "ui/button_<buttonName>".
	static VirtualButton &CreateVirtualButton(GameObject &parent, std::string name, std::string buttonName,
											  const Vec2 &position, float diameter, std::string sprite = {});
};

} // namespace engine
