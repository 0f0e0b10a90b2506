/*
 * Turns presses, clicks and keys into changes of state and events. Pointer clicks and the confirm
 * key meet in Submit, which checks interactability before a button raises its event or a toggle
 * flips. Slider drags, keys and setters all pass through Set, which constrains the value,
 * refreshes the visuals and then notifies if asked to and the value changed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- selectable ---

Selectable::~Selectable() { UiNavigator::Get().Forget(this); }

bool Selectable::IsHighlighted() const { return UiNavigator::Get().HighlightOn() && UiNavigator::Get().Focused() == this; }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(Object()); }

Graphic *Selectable::TintTarget() const { return targetGraphic ? targetGraphic : Object().GetComponent<Image>(); }

Vec4 Selectable::CurrentTint() const {
	// The order sets the priority: a disabled element held by a finger shows disabledColor, and a
	// pressed one with focus shows pressedColor.
	if (!IsInteractable()) {
		return disabledColor;
	}
	if (IsPressed()) {
		return pressedColor;
	}
	return IsHighlighted() ? highlightedColor : normalColor;
}

// A release can follow a cancel or disable that already zeroed the count; the floor keeps it from
// going negative and hiding the next press.
void Selectable::OnPointerUp(const PointerEvent &) { pressCount = std::max(0, pressCount - 1); }

void Selectable::OnPointerCancel() { pressCount = 0; }

// --- button ---

void Button::Submit() {
	if (IsInteractable()) {
		onClick.Raise();
	}
}

// --- toggle ---

void Toggle::Start() { ShowGraphic(); }

void Toggle::ShowGraphic() {
	if (graphic) {
		graphic->SetEnabled(isOn);
	}
}

void Toggle::SetIsOn(bool on) {
	if (on == isOn) {
		return;
	}
	// State and check mark are updated first, so listeners see the new value.
	isOn = on;
	ShowGraphic();
	onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
	isOn = on;
	ShowGraphic();
}

void Toggle::Submit() {
	if (IsInteractable()) {
		SetIsOn(!isOn);
	}
}

// --- slider ---

void Slider::SetRange(float min, float max, bool whole) {
	if (max < min) {
		std::swap(min, max);
	}
	minValue = min;
	maxValue = max;
	wholeNumbers = whole;
	Set(value, true);
}

float Slider::Constrain(float v) const {
	if (!std::isfinite(v)) {
		// NaN would slip through the clamp; infinities also land on minValue, not at the nearer
		// end.
		v = minValue;
	}
	v = std::clamp(v, minValue, maxValue);
	return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
	return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::Set(float v, bool notify) {
	v = Constrain(v);
	// Visuals refresh even for an equal value, since the range may have moved: value 2 stands at
	// 0.5 in 0..4 but at 0.25 in 0..8.
	if (v == value) {
		UpdateVisuals();
		return;
	}
	value = v;
	UpdateVisuals();
	if (notify) {
		onValueChanged.Raise(value);
	}
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float t) { Set(minValue + (maxValue - minValue) * math::Clamp01(t), true); }

void Slider::ValueFromPointer(const Vec2 &screenPos) {
	const RectTransform *rt = Object().GetComponent<RectTransform>();
	if (!rt) {
		return;
	}
	const UiRect r = rt->ScreenRect();
	if (r.width > 0.0f) {
		SetNormalizedValue((screenPos.x - r.x) / r.width);
	}
}

void Slider::OnPointerDown(const PointerEvent &e) {
	Selectable::OnPointerDown(e);
	if (IsInteractable()) {
		ValueFromPointer(e.position);
	}
}

void Slider::OnDrag(const PointerEvent &e) {
	if (IsInteractable()) {
		ValueFromPointer(e.position);
	}
}

bool Slider::Step(int direction) {
	if (!IsInteractable() || direction == 0) {
		return false;
	}
	// In whole numbers 0..5 a tenth is only 0.5; the minimum of 1 keeps the step at a full unit.
	const float step = std::max(wholeNumbers ? 1.0f : 0.0f, (maxValue - minValue) * 0.1f);
	SetValue(value + (direction > 0 ? step : -step));
	return true;
}

void Slider::UpdateVisuals() {
	const float t = NormalizedValue();
	if (fillRect) {
		fillRect->anchorMin.x = 0.0f;
		fillRect->anchorMax.x = t;
	}
	if (handleRect) {
		handleRect->anchorMin.x = t;
		handleRect->anchorMax.x = t;
	}
}

} // namespace engine
