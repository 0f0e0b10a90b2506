/*
 * Turns argv into Options, or into an exit code and a message when the run must not start. The
 * parser writes into variables that live in ParseCommandLine: common options go straight into the
 * result, while sim and soak fill local structs that are copied into their optionals only if the
 * subcommand was given. Each value is checked while parsing, then the combinations are checked. A
 * caller may go on only while exitCode is still -1.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdint>

#include <cstdio>
#include <sstream>

namespace app {

namespace {

// What each option accepts alone is checked as it is parsed; these are the options that only
// make sense together. A run that cannot do what was asked refuses to start.
void CheckTogether(const Options &o, const SoakOptions &soak, bool headlessCommand) {
	// For sim and soak `o.headless` is still unset at this point, because ParseCommandLine sets it
	// only after these checks; `headlessCommand` covers them.
	if (!o.screenshot.empty() && (o.headless || headlessCommand)) {
		throw CLI::ValidationError("--screenshot", "a screenshot needs a window; it cannot be taken with --headless, sim or soak");
	}
	if (!o.frameTimes.empty() && (o.headless || headlessCommand)) {
		throw CLI::ValidationError("--frame-times", "frame times are those of a window; there are none with --headless, sim or soak");
	}
	if (o.gles && (o.headless || headlessCommand)) {
		throw CLI::ValidationError("--gles", "OpenGL ES is a window's context; there is none with --headless, sim or soak");
	}
	// Without the option careerFrom is -1, below every seed, so the test lets it pass. With --seed
	// 5 a career from 5 is accepted and one from 6 refused.
	if (soak.careerFrom > static_cast<long long>(o.seed)) {
		throw CLI::ValidationError("--career-from",
								   fmt::format("the career must begin at or before the first seed played ({}), not at {}", o.seed, soak.careerFrom));
	}
}

} // namespace

ParseResult ParseCommandLine(int argc, const char *const *argv) {
	ParseResult result;
	Options &o = result.options;
	CLI::App cli{ "futsal - five-a-side football", "futsal" };
	cli.add_flag("--headless", o.headless, "no window and no audio device; fixed frame time");
	cli.add_flag("--autoplay", o.autoplay, "the built-in player drives the user's controls");
	cli.add_option("--scene", o.scene, "start in this scene (startup, GamePlay)");
	cli.add_option("--seed", o.seed, "seed of the random generator")->check(CLI::NonNegativeNumber);
	cli.add_option("--frames", o.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
	// The lower bound of 1 matters: FixedFrames divides by this number, so 50 gives steps of 0.02
	// s and 0 would give no usable step.
	cli.add_option("--fps", o.fps, "frames per second of the fixed frame time")->check(CLI::Range(1, 1000));
	cli.add_option("--screenshot", o.screenshot, "write the last frame as PNG (windowed)");
	cli.add_flag("--gles", o.gles, "draw through an OpenGL ES 3.0 context, as a phone does (windowed)");
	cli.add_option("--frame-times", o.frameTimes, "write when each frame was shown, in monotonic nanoseconds (windowed)");
	cli.add_option("--data-dir", o.dataDir, "where settings.db lives");
	cli.add_option("--press", o.press, "press these buttons in turn as a person would, \"Screen/Button;Screen/Other\"");
	cli.add_flag("--list-buttons", o.listButtons, "print the buttons a person could press, scene by scene, as they come up");
	std::string window;
	// Held as text while parsing, since the check only validates; the numbers reach the options
	// after a successful parse. Without --window the text stays empty and the default of 1280x720
	// stands.
	cli.add_option("--window", window, "window size in pixels, WxH (e.g. 800x480)")
		->check([](const std::string &v) {
			int w = 0, h = 0;
			char x = 0;
			std::istringstream in(v);
			// Nothing may follow the height: "800x480" passes, "800x480px" leaves a 'p' to peek
			// at, and "800x" fails for want of a second number.
			const bool whole = (in >> w >> x >> h) && x == 'x' && in.peek() == EOF;
			// An empty string tells CLI11 that the value is accepted; any other text becomes the
			// error message.
			return whole && w >= 160 && h >= 120 ? std::string() : std::string("expected WxH, at least 160x120");
		});

	SimOptions sim;
	bool simJson = false;
	CLI::App *simCmd = cli.add_subcommand("sim", "play matches headless with the autoplay");
	simCmd->add_option("--mode", sim.mode,
					   "what is played: match, penalty (a shoot-out each), tournament (one, to its end) or challenge (in turn)")
		->check(CLI::IsMember({ "match", "penalty", "tournament", "challenge" }));
	simCmd->add_option("--matches", sim.matches, "number of matches")->check(CLI::Range(1, 1000000));
	simCmd->add_option("--minutes", sim.minutes, "match length in minutes")->check(CLI::IsMember({ 5, 10, 15, 30, 45 }));
	simCmd->add_option("--difficulty", sim.difficulty, "0 easy, 1 normal, 2 hard")->check(CLI::Range(0, 2));
	// Writes the same field as the top-level --seed, so "--seed 7 sim" and "sim --seed 7" start
	// from the same match. --data-dir is shared in the same way.
	simCmd->add_option("--seed", o.seed, "seed of the first match")->check(CLI::NonNegativeNumber);
	simCmd->add_option("--data-dir", o.dataDir, "where settings.db lives");
	simCmd->add_flag("--json", simJson, "one JSON object per match");
	simCmd->add_flag("--summary", sim.summary, "the batch's figures after the last match (without --json, only them)");

	SoakOptions soak;
	CLI::App *soakCmd = cli.add_subcommand("soak", "play many matches headless and check the game's invariants after every frame");
	soakCmd->add_option("--mode", soak.mode,
						"what is played: match, penalty (a shoot-out each), career (quick matches, shoot-outs, the tournament, "
						"challenges and purchases drawn at random, the books checked after each), or game (sessions of a "
						"random player through every screen of the game)")
		->check(CLI::IsMember({ "match", "penalty", "career", "game" }));
	soakCmd->add_option("--matches", soak.matches, "number of matches (game: of sessions)")->check(CLI::Range(1, 1000000));
	// The option's handle is kept because `soak.steps` holds 400 by default and so cannot show
	// whether --steps was given; its count can.
	CLI::Option *steps = soakCmd->add_option("--steps", soak.steps, "game: steps of each session")->check(CLI::Range(1, 100000));
	soakCmd->add_option("--minutes", soak.minutes, "match length in minutes")->check(CLI::IsMember({ 5, 10, 15, 30, 45 }));
	// Unlike sim, -1 is allowed: each match then takes seed % 3, so seed 7 is played at difficulty
	// 1.
	soakCmd->add_option("--difficulty", soak.difficulty, "0 easy, 1 normal, 2 hard; -1 varies with the seed")->check(CLI::Range(-1, 2));
	soakCmd->add_option("--seed", o.seed, "seed of the first match")->check(CLI::NonNegativeNumber);
	soakCmd->add_option("--jobs", soak.jobs, "worker processes")->check(CLI::Range(1, 256));
	soakCmd->add_option("--input", soak.input, "who plays: autoplay, random, alternating, or mixed (by seed)")
		->check(CLI::IsMember({ "autoplay", "random", "alternating", "mixed" }));
	soakCmd->add_option("--data-dir", o.dataDir, "where the workers' settings stores live (default: a temporary directory)");
	soakCmd->add_flag("--json", soak.json, "one JSON object per match");
	soakCmd->add_flag("--until-failure", soak.untilFailure, "play in this process and stop at the first failed match (a worker)");
	soakCmd->add_option("--kill", soak.kill, "crash trials: runs killed at random moments, their stores checked")
		->check(CLI::Range(1, 1000000));
	// The range spans the 32-bit seeds that Options can hold. Checks run on given values only, so
	// the default -1 survives and can only mean that the option was absent.
	soakCmd->add_option("--career-from", soak.careerFrom, "first seed played on the career in the data directory (a worker)")
		->check(CLI::Range(0LL, static_cast<long long>(UINT32_MAX)));

	try {
		cli.parse(argc, argv);
		// Kept inside the try block so that a refused combination is reported just like a
		// malformed option.
		CheckTogether(o, soak, simCmd->parsed() || soakCmd->parsed());
		if (steps->count() > 0 && soak.mode != "game") {
			throw CLI::ValidationError("--steps", "steps are those of a whole-game session; they go with --mode game only");
		}
	} catch (const CLI::CallForHelp &e) {
		// CallForHelp is itself a ParseError, so it must be caught first; otherwise asking for
		// help would end as a usage error with code 2.
		result.exitCode = 0;
		result.message = cli.help();
		return result;
	} catch (const CLI::ParseError &e) {
		std::ostringstream out;
		out << e.what() << "\n\n" << cli.help();
		result.exitCode = 2;
		result.message = out.str();
		return result;
	}
	if (!window.empty()) {
		std::sscanf(window.c_str(), "%dx%d", &o.windowWidth, &o.windowHeight);
	}
	// sim is headless and played by the autoplay whether or not those flags were given.
	if (simCmd->parsed()) {
		sim.json = simJson;
		o.sim = sim;
		o.headless = true;
		o.autoplay = true;
	}
	// `autoplay` is left as it was parsed, because who plays a soak is carried separately in
	// `soak.input`.
	if (soakCmd->parsed()) {
		o.soak = soak;
		o.headless = true;
	}
	return result;
}

} // namespace app
