#pragma once
// Tournament_status: a flag of the classic tournament's panel: the user's team, or the opponent of
// the stage reached, whom it also makes the next match's opponent ("flag_oplayer_no").

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace menu::classic {

class Tournament_status : public engine::Component {
public:
	bool					is_player_team = true;
	int						teamno = 0;
	int						group_set = 0;
	engine::Image *			flag = nullptr;				// scene
	std::vector<std::string> flags;						// scene: flag pictures by team number

	// Reads the stage again (after a draw or a won match).
	void					Refresh();

protected:
	void					Start() override { Refresh(); }
};

} // namespace menu::classic
