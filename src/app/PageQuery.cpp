/*
 * Rewrites a page's query as a command line and lets ParseCommandLine read it, so values pass
 * through here unjudged. A first pass splits the query at "&", checks each name against one table
 * and collects flags with their values. A second pass deals these out between the run's own
 * options and the sim subcommand's. The first bad name or form ends the work with a usage error.
 */
#include "app/PageQuery.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace app {

namespace {

struct PageName {
	std::string_view	name;
	bool				takesValue;
	bool				simOnly;
};

// Both passes rely on takesValue: the first to demand or refuse "=", the second to know that the
// next entry is a value.
constexpr std::array kPageNames = {
	PageName{ "autoplay", false, false }, PageName{ "scene", true, false },   PageName{ "seed", true, false },
	PageName{ "frames", true, false },	  PageName{ "fps", true, false },	  PageName{ "sim", false, false },
	PageName{ "matches", true, true },	  PageName{ "minutes", true, true }, PageName{ "difficulty", true, true },
};

// The page script's names: read there, never by the game.
constexpr std::array<std::string_view, 1> kScriptNames = { "report" };

int HexDigit(char c) {
	if (c >= '0' && c <= '9') {
		return c - '0';
	}
	// Setting this bit folds capitals onto small letters: 'F' (0x46) becomes 'f' (0x66) and gives
	// 15.
	c = static_cast<char>(c | 0x20);
	return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Percent-decoding as forms encode: "+" is a space; a broken escape stays as written.
std::string Decode(std::string_view s) {
	std::string out;
	for (size_t i = 0; i < s.size(); ++i) {
		if (s[i] == '+') {
			out += ' ';
		} else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
			// The result is not decoded again: "%2B" gives 2 * 16 + 11 = 43, a plus sign that
			// stays one.
			out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
			i += 2;
		} else {
			out += s[i];
		}
	}
	return out;
}

ParseResult UsageError(const std::string &why) {
	ParseResult r;
	r.exitCode = 2;
	r.message = "page address: " + why + "\n";
	return r;
}

} // namespace

ParseResult ParsePageQuery(std::string_view query) {
	std::vector<std::string> flags;			// name and value, in the order given
	std::set<std::string> seen;
	bool sim = false;
	bool simOnly = false;
	while (!query.empty()) {
		const size_t amp = query.find('&');
		const std::string_view part = query.substr(0, amp);
		query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
		if (part.empty()) {
			continue;
		}
		const size_t eq = part.find('=');
		// Decoding comes after the splits, so an escaped "&" or "=" stays part of its name or
		// value.
		const std::string name = Decode(part.substr(0, eq));
		if (std::find(kScriptNames.begin(), kScriptNames.end(), name) != kScriptNames.end()) {
			continue;
		}
		const auto known = std::find_if(kPageNames.begin(), kPageNames.end(), [&](const PageName &p) { return p.name == name; });
		if (known == kPageNames.end()) {
			return UsageError("unknown option \"" + name + "\"");
		}
		if (!seen.insert(name).second) {
			return UsageError("\"" + name + "\" given twice");
		}
		// Only the presence of "=" counts: "seed=" passes with an empty value, while "autoplay="
		// is refused.
		if (known->takesValue != (eq != std::string_view::npos)) {
			return UsageError(known->takesValue ? "\"" + name + "\" needs a value" : "\"" + name + "\" takes no value");
		}
		if (name == "sim") {
			sim = true;
			continue;
		}
		simOnly = simOnly || known->simOnly;
		flags.push_back("--" + name);
		if (known->takesValue) {
			flags.push_back(Decode(part.substr(eq + 1)));
		}
	}
	// Checked after the whole query is read, because "sim" may follow the options that need it.
	if (simOnly && !sim) {
		return UsageError("matches, minutes and difficulty belong to sim");
	}
	// The sim subcommand reads its own options (the seed too) after its name, the run's before it.
	std::vector<std::string> args = { "futsal" };
	std::vector<std::string> simArgs = { "sim", "--json" };
	for (size_t i = 0; i < flags.size(); ++i) {
		const std::string_view name = std::string_view(flags[i]).substr(2);
		const auto known = std::find_if(kPageNames.begin(), kPageNames.end(), [&](const PageName &p) { return p.name == name; });
		// For example "seed=2&sim&fps=30" becomes futsal --fps 30 sim --json --seed 2.
		std::vector<std::string> &to = sim && (known->simOnly || name == "seed") ? simArgs : args;
		to.push_back(flags[i]);
		if (known->takesValue) {
			// Steps over the value, so the lookup above meets only names the first pass accepted.
			to.push_back(flags[++i]);
		}
	}
	if (sim) {
		args.insert(args.end(), simArgs.begin(), simArgs.end());
	}
	// These pointers borrow the strings in args, which must stay unchanged until the parse
	// returns.
	std::vector<const char *> argv;
	for (const std::string &a : args) {
		argv.push_back(a.c_str());
	}
	return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

} // namespace app
