#include "engine/ui/UiService.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/core/Time.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/VirtualControls.h"

namespace engine {

UiService::UiService() {
	input = InputService::Current();
	if (!input && Engine::Exists()) {
		// The UI needs fingers: a UI without an input stage gets one (it runs before this service).
		input = &Engine::Get().AddService<InputService>();
	}
	if (input) {
		input->AddSource(&feed);
	}
	UiEventSystem::Get().CancelAll();
	UiNavigator::Get().Reset();
}

UiService::~UiService() {
	if (input && InputService::Current() == input) {
		input->RemoveSource(&feed);
	}
	UiEventSystem::Get().CancelAll();
	UiNavigator::Get().Reset();
}

void UiService::SceneUnloading(Scene &) {
	UiEventSystem::Get().CancelAll();
	UiNavigator::Get().SceneChanged();
}

void UiService::Feed::Contribute(InputFrame &frame) {
	UiEventSystem::Get().Process(Input::Touches());
	Scene *scene = Scene::Current();
	if (!scene) {
		return;
	}
	scene->ForEach<VirtualJoystick>([&](VirtualJoystick *j) {
		if (j->IsActiveAndEnabled()) {
			j->Contribute(frame);
		}
	});
	// Buttons report even while switched off so a release that came with hiding them is seen.
	scene->ForEach<VirtualButton>([&](VirtualButton *b) { b->Contribute(frame); });
	// Last: it holds back from the game whatever a shown panel takes, the on-screen buttons' too.
	UiNavigator::Get().Process(frame, Time::UnscaledDelta());
}

void UiService::Feed::ReleaseAll() { UiEventSystem::Get().CancelAll(); }

} // namespace engine
