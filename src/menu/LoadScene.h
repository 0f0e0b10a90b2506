#pragma once
// LoadScene: leads a control to another scene: the named scene replaces this one at once (no
// loading screen), as a "back" button on a small screen wants.

#include "engine/core/Component.h"

#include <string>

namespace menu {

class LoadScene : public engine::Component {
public:
	void					LoadSceneName(const std::string &sceneName);
};

} // namespace menu
