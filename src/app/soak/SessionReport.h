#pragma once
// SessionReport: how a whole-game session is told: one JSON object per session (what a worker
// hands its supervisor) and the same in words, a failed one with its fault, every step it took
// and the command that plays it again.

#include "app/soak/GameSession.h"

#include <nlohmann/json.hpp>

#include <string>

namespace soak {

// The command that plays the session again, alone: the same seed, the same steps.
std::string				SessionCommand(uint32_t seed, int steps);

nlohmann::json			ToJson(const SessionVerdict &v);
// One line for a clean session; a failed one with its faults, its history and its command.
void					PrintSession(const nlohmann::json &session);

} // namespace soak
