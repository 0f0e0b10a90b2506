#pragma once
// Selectable: the interactive elements: Button, Toggle, Slider, sharing interactable and pressed
// state and the tint they give their target picture.
//
// Every handler runs on the main thread at the frame's input stage, when the finger is lifted.
// The keyboard and game pad reach them through UiNavigator: the focused one is tinted with
// `highlightedColor` and framed, Submit is what the confirm key does to it, and Step what the
// left and right keys do (a slider moves, the others let focus move on).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component, public PointerHandler {
public:
						~Selectable() override;

	bool				interactable = true;
	bool				navigable = true;			// the keyboard's focus may land on it
	Graphic *			targetGraphic = nullptr;	// the picture tinted by the state (own Image if unset)
	Vec4				normalColor = colors::White;
	Vec4				pressedColor = Vec4(0.78f, 0.78f, 0.78f, 1.0f);
	Vec4				disabledColor = Vec4(0.78f, 0.78f, 0.78f, 0.5f);
	Vec4				highlightedColor = Vec4(1.0f, 0.93f, 0.62f, 1.0f);

	// Interactable here and in every CanvasGroup above.
	bool				IsInteractable() const;
	bool				IsPressed() const { return pressCount > 0; }
	// Holds the keyboard's focus and the player is using keys (the highlight shows).
	bool				IsHighlighted() const;
	Vec4				CurrentTint() const;
	Graphic *			TintTarget() const;

	Component &			HandlerComponent() override { return *this; }
	bool				AcceptsPointer() const override { return IsInteractable(); }
	void				OnPointerDown(const PointerEvent &) override { ++pressCount; }
	void				OnPointerUp(const PointerEvent &) override;
	void				OnPointerCancel() override;

	// The confirm key on the focused element (a click without a finger).
	virtual void		Submit() {}
	// Left (-1) or right (+1) on the focused element; true when it used the key itself.
	virtual bool		Step(int) { return false; }

protected:
	void				OnDisable() override { pressCount = 0; }

private:
	int					pressCount = 0;		// fingers holding it
};

class Button : public Selectable {
public:
	Event<>				onClick;

	// What a click does (also what UiDriver ends up calling through the event system).
	void				OnPointerClick(const PointerEvent &) override { Submit(); }
	void				Submit() override;
};

class Toggle : public Selectable {
public:
	Event<bool>			onValueChanged;
	Graphic *			graphic = nullptr;		// the check mark, shown while on

	bool				IsOn() const { return isOn; }
	void				SetIsOn(bool on);
	void				SetIsOnWithoutNotify(bool on);

	void				OnPointerClick(const PointerEvent &) override { Submit(); }
	void				Submit() override;

protected:
	void				Start() override;

private:
	void				ShowGraphic();
	bool				isOn = false;
};

class Slider : public Selectable {
public:
	Event<float>		onValueChanged;
	RectTransform *		fillRect = nullptr;		// stretched from the left to the value
	RectTransform *		handleRect = nullptr;	// stands at the value

	float				MinValue() const { return minValue; }
	float				MaxValue() const { return maxValue; }
	bool				WholeNumbers() const { return wholeNumbers; }
	void				SetRange(float min, float max, bool whole = false);

	float				Value() const { return value; }
	float				NormalizedValue() const;
	// Clamped to the range and rounded when whole numbers; listeners hear of real changes only.
	void				SetValue(float v);
	void				SetValueWithoutNotify(float v);
	void				SetNormalizedValue(float t);

	void				OnPointerDown(const PointerEvent &e) override;
	void				OnDrag(const PointerEvent &e) override;
	bool				TakesDrags() const override { return true; }
	// A tenth of the range a key, a whole step for whole numbers at least.
	bool				Step(int direction) override;

protected:
	void				Start() override { UpdateVisuals(); }

private:
	float				Constrain(float v) const;
	void				Set(float v, bool notify);
	void				ValueFromPointer(const Vec2 &screenPos);
	void				UpdateVisuals();

	float				minValue = 0.0f;
	float				maxValue = 1.0f;
	bool				wholeNumbers = false;
	float				value = 0.0f;
};

} // namespace engine
