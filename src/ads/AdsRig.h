#pragma once
// AdsRig: the run's advertising, built into the first scene: one object kept across scenes with
// the loader and the build's identifiers. On a desktop every network is a null one.

namespace engine {
class Scene;
}

namespace ads {

class AdsLoader;

// The loader of the run; the one already living when the start-up scene comes again.
AdsLoader &				BuildRunAdvertising(engine::Scene &scene);

} // namespace ads
