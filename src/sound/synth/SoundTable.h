#pragma once
// SoundTable: every clip the game names, with the synthesiser recipe that makes it.
//
//   path                                  what it is
//   Sound/shoot                           a kick: low thump with a pitch drop and a leather click
//   Sound/goalkeeper_catch                gloves closing on the ball: soft thud and slap
//   Sound/whistle                         referee's pea whistle, one medium blast
//   Sound/crowd_goal                      crowd erupting: roar rising into cheers
//   Sound/crowd_out                       crowd's disappointed "ooh" falling away
//   Sound/button                          UI click
//   Sound/ball_hit_bar                    ball on the post: metallic ring of inharmonic partials
//   Sound/ball_hit_net                    ball in the net: soft swish and rattle
//   Sound/ball_hit_player_wall            ball off a body or the wall: dull thud
//   Sound/ball_hit_goal_signal            goal signal: rising three-note horn
//   Sound/ball_hit_goal_extra_signal      goal signal with an extra flourish
//   Sound/BG_crowd                        crowd ambience bed (loops)
//   Sound/BG_Football_Menu                menu music bed (loops)
//   Sound/BG_Football_Fast                faster music bed (loops)
//   Sound/goal                            a goal in a match: cheer with a horn
//   Sound/match_win                       win jingle, bright major arpeggio
//   Sound/match_lose                      lose jingle, falling minor line
//   Sound/click                           menu click
//   Sound/whistle_start                   kick-off whistle, one long blast
//   Sound/whistle_half                    half-time whistle, two blasts
//   Sound/whistle_full                    full-time whistle, two short and one long blast
//   Sound/dialog                          dialog opening: soft two-note chime
//   Sound/unlock                          purchase/unlock: sparkling rising arpeggio
//   Sound/music_menu                      main menu music (loops)
//   Sound/crowd_ambience                  match crowd ambience (loops)
// Every recipe is deterministic: the same path always gives the same samples.
// The table also holds each clip's length, so a clip's length is known before it is made.

#include <cstdint>
#include <string_view>
#include <vector>

namespace sound::synth {

struct SoundRecipe {
	std::string_view	path;
	std::vector<int16_t> (*make)();
	float				seconds;		// the length `make` gives, known without making it
	bool				loopable;

	int					SampleCount() const;
};

const std::vector<SoundRecipe> &SoundTable();
const SoundRecipe *		FindRecipe(std::string_view path);

// Hands every recipe to the engine's clip library, so "Sound/whistle" loads as a clip (its length
// known at once, its samples made on first play). Safe to call again.
void					RegisterClips();

} // namespace sound::synth
