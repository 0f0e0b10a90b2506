/*
 * Answers the sprite library's requests by name: a name that parses as a flag or meter step yields
 * its texture, and other names yield null.
 */
#include "scenes/looks/GameSprites.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/looks/LookPainters.h"
#include "flow/TeamTable.h"

#include <charconv>
#include <string_view>

namespace scenes {

namespace {

// The number after `prefix` when the whole name is prefix + digits and the number is below `count`.
int IndexAfter(std::string_view name, std::string_view prefix, int count) {
	if (!name.starts_with(prefix)) {
		return -1;
	}
	int index = -1;
	const std::string_view digits = name.substr(prefix.size());
	const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
	// The number must use up the whole rest of the name: "flag/3x" stops early and "flag/" has
	// nothing to parse, so both give -1. "meter_5" passes, while "meter_6" parses but fails the
	// bound of 6.
	return error == std::errc() && end == digits.data() + digits.size() && index >= 0 && index < count ? index : -1;
}

} // namespace

void InstallGameSprites() {
	engine::SpriteLibrary::SetProvider([](std::string_view name) -> std::shared_ptr<engine::Texture> {
		if (const int team = IndexAfter(name, "flag/", flow::kTeamCount); team >= 0) {
			return engine::looks::FlagTexture(flow::Teams()[team].flag);
		}
		if (const int step = IndexAfter(name, "meter_", kMeterSteps); step >= 0) {
			return engine::looks::PowerMeterTexture(step, kMeterSteps);
		}
		return nullptr;
	});
}

} // namespace scenes
