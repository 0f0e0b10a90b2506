#pragma once
// UiService: the UI's part of the frame. At the input stage (inside InputService's, once the
// touches are known) it routes them to the UI elements and reports the on-screen controls'
// axes and buttons into the merged input state.
//
// It joins the InputService already added to the engine, adding one if there is none, so it
// must be added after it (or alone).

#include "engine/core/EngineService.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputService;

class UiService : public EngineService {
public:
						UiService();
						~UiService() override;

	void				SceneUnloading(Scene &) override;

private:
	// The input-stage hook registered with the InputService.
	class Feed : public InputSource {
	public:
		InputStage		Stage() const override { return InputStage::Virtual; }
		void			Contribute(InputFrame &frame) override;
		void			ReleaseAll() override;
	};

	Feed				feed;
	InputService *		input = nullptr;
};

} // namespace engine
