/*
 * Adds up how long the game has been loading, without a button or frozen, clears each time once
 * its condition fails, and after one report stays silent until Reset.
 */
#include "app/soak/ScreenWatch.h"

#include <fmt/format.h>

namespace soak {

std::optional<std::string> ScreenWatch::Observe(const Frame &frame) {
	loadingFor = frame.loading ? loadingFor + frame.seconds : 0.0f;
	noButtonFor = frame.pressable || frame.loading ? 0.0f : noButtonFor + frame.seconds;
	frozenFor = frame.frozen && !frame.pressable && !frame.loading ? frozenFor + frame.seconds : 0.0f;
	if (reported) {
		return std::nullopt;
	}
	// A frozen stretch also counts towards noButtonFor, so frozenFor is tested first to give the
	// narrower message.
	std::optional<std::string> fault;
	if (loadingFor > kLoadLimit) {
		fault = fmt::format("stall: a scene change asked for {:.1f} s ago has not happened", loadingFor);
	} else if (frozenFor > kFrozenLimit) {
		fault = fmt::format("frozen: the game stands frozen (time scale 0) with nothing to press for {:.1f} s", frozenFor);
	} else if (noButtonFor > kNoButtonLimit) {
		fault = fmt::format("frozen: no button to press for {:.1f} s", noButtonFor);
	}
	reported = fault.has_value();
	return fault;
}

} // namespace soak
