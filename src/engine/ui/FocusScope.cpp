/*
 * Scopes announce themselves to the navigator when enabled and withdraw when destroyed; dialogs
 * open and close through their object's active state.
 */
#include "engine/ui/FocusScope.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiNavigator.h"

namespace engine {

FocusScope::~FocusScope() { UiNavigator::Get().Forget(this); }

void FocusScope::OnEnable() { UiNavigator::Get().ScopeOpened(this); }

bool FocusScope::Back() {
	if (onBack.Empty()) {
		return false;
	}
	onBack.Raise();
	return true;
}

void Dialog::Open() { Object().SetActive(true); }

bool Dialog::IsOpen() const { return Object().ActiveInHierarchy(); }

void Dialog::Close() {
	if (Object().ActiveSelf()) {
		Object().SetActive(false);
		onClosed.Raise();
	}
}

// Listeners on onBack replace the closing; either way the key is used up.
bool Dialog::Back() {
	if (!FocusScope::Back()) {
		Close();
	}
	return true;
}

} // namespace engine
