#pragma once
// RemoteConfig: the game's remotely configured switches, answered from local settings: a value the
// settings store holds, else the switch's default. Only "AdsStatus" (default true) is asked today.

namespace ads {

inline constexpr const char kAdsStatus[] = "AdsStatus";

bool					RemoteBool(const char *name, bool fallback);
inline bool				AdsStatus() { return RemoteBool(kAdsStatus, true); }

} // namespace ads
