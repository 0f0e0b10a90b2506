#include "ui/AutoDisable.h"

#include "engine/core/GameObject.h"

namespace ui {

// Shown (the first showing is also its start): the count begins again.
void AutoDisable::OnEnable() {
	CancelInvoke("TimeUp");
	Invoke("TimeUp", TimeRequired, [this] { TimeUp(); });
}

void AutoDisable::TimeUp() {
	if (IsDisable) {
		Object().SetActive(false);
	}
	if (IsDestroy) {
		engine::GameObject::Destroy(&Object());
	}
}

} // namespace ui
