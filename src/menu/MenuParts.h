#pragma once
// MenuParts: the pieces every menu panel is made of, so the panels read as short descriptions and
// look alike: the heading, the top bar with the team's flag and the currency, a back button, a fill
// bar, a rating row, a stepper and a literal-text button for names.

#include "engine/ui/UiScreen.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Label;
}

namespace menu {

class MainManager;
struct RatingView;

namespace look {
inline constexpr engine::Vec4 kBackground(0.05f, 0.09f, 0.18f, 1.0f);
inline constexpr engine::Vec4 kBox(0.10f, 0.16f, 0.30f, 1.0f);
inline constexpr engine::Vec4 kBarBack(0.0f, 0.0f, 0.0f, 0.55f);
inline constexpr engine::Vec4 kBarFill(0.30f, 0.85f, 0.40f, 1.0f);
inline constexpr engine::Vec4 kOpponentFill(0.95f, 0.45f, 0.30f, 1.0f);
inline constexpr engine::Vec4 kHighlight(1.0f, 0.80f, 0.15f, 1.0f);
inline constexpr engine::Vec4 kChosen(1.0f, 0.80f, 0.15f, 0.45f);
inline constexpr engine::Vec4 kCaption(0.75f, 0.82f, 0.95f, 1.0f);
inline constexpr engine::Vec2 kWideButton(360.0f, 64.0f);
inline constexpr engine::Vec2 kSmallButton(240.0f, 60.0f);
inline constexpr engine::Vec2 kArrow(60.0f, 56.0f);
}

// A full-screen panel of the menu, hidden, its own focus scope with `back` on the back key.
engine::UiNode			MenuPanel(std::string name, std::function<void()> back);
engine::UiNode			Heading(std::string key);
// The user's flag and the currency at the top right; both kept by the menu.
engine::UiNode			TopBar(MainManager &m);
engine::UiNode			BackButton(std::function<void()> back);
// A bar whose fill shows a share; `fill` keeps the filled picture.
engine::UiNode			Bar(std::string name, const engine::Vec2 &size, const engine::Vec4 &colour, engine::Image *&fill);
// Caption, bar, number and the upgrade button of one rating ("Speed": SpeedImage, SpeedPercentage,
// SpeedUpgradeButton, with `suffix` after each name on the second panel).
engine::UiNode			RatingRow(std::string rating, const std::string &suffix, RatingView &view, std::function<void()> buy);
// Caption, previous, the value, next: "TimePrevButton", "TimeText", "TimeNextButton".
engine::UiNode			Stepper(const std::string &name, std::string captionKey, engine::Label *&value,
								std::function<void()> previous, std::function<void()> next);
// A button that shows a literal (a team's name, a formation).
engine::UiNode			NameButton(std::string name, std::string literal, std::function<void()> action);
// A caption and a value label side by side.
engine::UiNode			FigureRow(std::string name, std::string captionKey, engine::Label *&value);

} // namespace menu
