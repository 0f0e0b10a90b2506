/*
 * Builds the run's advertising object on the first call; later calls return the registered loader
 * and leave the given scene untouched.
 */
#include "ads/AdsRig.h"

#include "ads/AdIds.h"
#include "ads/AdsLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ads {

AdsLoader &BuildRunAdvertising(engine::Scene &scene) {
	if (AdsLoader::instance) {
		return *AdsLoader::instance;
	}
	engine::GameObject &o = scene.CreateObject("Advertising");
	o.AddComponent<AdIds>();
	return o.AddComponent<AdsLoader>();
}

} // namespace ads
