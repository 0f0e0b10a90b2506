// A headless start builds the match just as a window does, yet paints no picture and makes no
// sound's samples: nothing is ever drawn or heard, so neither is worth its start-up time.

#include "app/EngineSetup.h"
#include "career/GameValues.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "scenes/GamePlayScene.h"
#include "scenes/SceneRegistry.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessStart, TheMatchComesUpAndPlaysWithoutPaintingOrSynthesising) {
	engine::AudioClip::UnloadAll();
	testkit::ResetRun();
	career::GameValues::MatchTutorial = 0;
	testkit::HeadlessEngine eng;
	app::InstallGameServices(eng.Get(), true);
	scenes::RegisterAll();
	ASSERT_TRUE(eng.Get().StartScene(scenes::kGamePlay));
	eng.StepSeconds(3.0f);

	int pictures = 0;
	for (const auto &object : eng.Scene().Objects()) {
		for (engine::Renderer *renderer : object->GetComponents<engine::Renderer>()) {
			engine::RenderQueue queue;
			renderer->Collect(queue);
			for (const engine::DrawCall &call : queue.Calls()) {
				if (const engine::Texture *picture = call.material->mainTexture.get()) {
					++pictures;
					EXPECT_FALSE(picture->IsPainted()) << object->Name();
				}
			}
		}
	}
	EXPECT_GT(pictures, 20) << "the court, the boards, the crowd and every kit wear a picture";

	const std::vector<engine::PlayRecord> &plays = engine::AudioSystem::Headless()->Plays();
	ASSERT_FALSE(plays.empty());
	for (const engine::PlayRecord &play : plays) {
		EXPECT_FALSE(engine::AudioClip::Load(play.clip)->IsMade()) << play.clip;
	}
}

} // namespace
