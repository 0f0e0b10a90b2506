#pragma once
// ScreenFill: what the match screens fill their elements with: texts, pictures, the team tables'
// entries and the two teams of the running match as the store names them.

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
}

namespace flow {

// Each skips an element the scene did not set. ShowText shows a literal (a name, a number),
// ShowKey a text of the string table, in the player's language.
void					ShowText(engine::Label *label, const std::string &text);
void					ShowKey(engine::Label *label, const std::string &key, std::vector<std::string> args = {});
// A team's name (as the team table writes it, in English) in the player's language: the label
// follows a change of language. A name the languages do not know shows as written. TeamNameArg
// is the same name as an argument of a text ("{0}  WON THE MATCH").
void					ShowTeamName(engine::Label *label, const std::string &name);
std::string				TeamNameArg(const std::string &name);
void					ShowPicture(engine::Image *image, const std::string &sprite);
void					Switch(engine::GameObject *object, bool on);

// The entry of a per-team table; an out-of-range team (a damaged store) gives the empty string.
const std::string &		Entry(const std::vector<std::string> &table, int team);

// "flag_player_no" and "flag_oplayer_no".
int						UserTeam();
int						OpponentTeam();

} // namespace flow
