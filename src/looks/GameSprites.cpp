#include "looks/GameSprites.h"

#include "engine/render/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "looks/LookPainters.h"
#include "looks/TeamTable.h"

#include <charconv>
#include <string_view>

namespace looks {

namespace {

// The number after `prefix` when the whole name is prefix + digits and the number is below `count`.
int IndexAfter(std::string_view name, std::string_view prefix, int count) {
	if (!name.starts_with(prefix)) {
		return -1;
	}
	int index = -1;
	const std::string_view digits = name.substr(prefix.size());
	const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
	return error == std::errc() && end == digits.data() + digits.size() && index >= 0 && index < count ? index : -1;
}

// The match's on-screen buttons. PASS and SHOOT carry their words as labels over the picture, in
// the player's language.
std::shared_ptr<engine::Texture> ControlButton(std::string_view name) {
	using engine::SpriteLibrary;
	if (name == "ui/button_pass") return SpriteLibrary::RoundButton(engine::Rgb(0x1f9d55, 0.9f), "");
	if (name == "ui/button_shoot") return SpriteLibrary::RoundButton(engine::Rgb(0xd64531, 0.9f), "");
	if (name == "ui/button_pause") return SpriteLibrary::RoundButton(engine::Rgb(0x3a4a63, 0.85f), "|");
	return nullptr;
}

} // namespace

void InstallGameSprites() {
	engine::SpriteLibrary::SetProvider([](std::string_view name) -> std::shared_ptr<engine::Texture> {
		if (const int team = IndexAfter(name, "flag/", looks::kTeamCount); team >= 0) {
			return looks::FlagTexture(looks::Teams()[team].flag);
		}
		if (const int step = IndexAfter(name, "meter_", kMeterSteps); step >= 0) {
			return looks::PowerMeterTexture(step, kMeterSteps);
		}
		return ControlButton(name);
	});
}

} // namespace looks
