#include "looks/BannerControl.h"

#include "career/StoreKeys.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace looks {

void BannerControl::Start() {
	if (stayTime < 0.1f) {
		stayTime = 10.0f;
	}
	panels = std::max(panels, 1);
	phase = Phase::Waiting;
	due = engine::Time::Now() + waitPeriod;
}

void BannerControl::Update() {
	const float now = engine::Time::Now();
	switch (phase) {
	case Phase::Waiting:
	case Phase::Counting:
		if (now >= due) {
			Count();
		}
		break;
	case Phase::Scrolling: {
		const float target = static_cast<float>(currentPart) / static_cast<float>(panels);
		currentOffset = std::min(target, currentOffset + kScrollSpeed * 4.0f / static_cast<float>(panels) * engine::Time::Delta());
		if (material) {
			material->textureOffset.y = currentOffset;
		}
		if (currentOffset >= target) {
			Scrolled();
		}
		break;
	}
	}
}

void BannerControl::Count() {
	currentTime += 1.0f;
	if (currentTime >= stayTime) {
		phase = Phase::Scrolling;
		return;
	}
	phase = Phase::Counting;
	due += 1.0f;
}

// Past the last panel the offset is a whole texture height: the same picture as 0, so it wraps.
void BannerControl::Scrolled() {
	currentPart += 1;
	currentTime = 0.0f;
	if (currentPart > panels) {
		currentOffset = 0.0f;
		currentPart = 1;
		if (material) {
			material->textureOffset.y = 0.0f;
		}
	}
	phase = Phase::Counting;
	due = engine::Time::Now() + 1.0f;
}

namespace {

// The first half's court, which the second half keeps.
int						gHalfScheme = -1;
const engine::RunStatics::Registrar kCourtStatics{ "Groundchange", engine::RunStatics::Lifetime::Run, [] { gHalfScheme = -1; } };

} // namespace

// A hall's floor does not change colour at half time; keeping it also spares the second half's
// first frame a court painted and uploaded. The draw is made every half all the same, so a match
// plays as it always has from its seed.
void Groundchange::Start() {
	const int drawn = engine::Random::Range(0, std::max(schemes, 1));
	chosen = career::IsSecondHalf() && gHalfScheme >= 0 ? gHalfScheme : drawn;
	gHalfScheme = chosen;
	if (ground_m) {
		ground_m->mainTexture = Arena::CourtTexture(layout.WithScheme(chosen));
	}
}

} // namespace looks
