#pragma once
// StringTable: every text the player reads, by key, in each language the game ships, and the
// language shown now. Labels hold keys; they read their text from here when drawn, so switching
// the language changes every text on the screen at once.
//
// Language sources are plain "key = text" lines, one language per source (see Parse). The first
// language added is the reference: a key missing from the current language falls back to it, and
// a key missing from both shows as the key itself, so a gap is visible instead of blank.
// Texts may hold numbered places "{0}", "{1}" filled by Format, so each language orders its own
// words ("{0} MINs").

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LanguageSource {
	const char *		code;		// "en", "pt-BR"
	std::string_view	text;		// the file's contents
};

class StringTable {
public:
	struct Language {
		std::string		code;
		std::map<std::string, std::string, std::less<>> texts;	// sorted, as the files are kept
	};
	struct ParseResult {
		std::map<std::string, std::string, std::less<>> texts;
		std::vector<std::string> errors;	// "line 12: ..." for every line that is not an entry
		std::vector<std::string> order;		// keys in the order the file lists them
	};

	// One language file: '#' starts a comment line, blank lines are skipped, every other line is
	// "key = text". The text is trimmed; a text in double quotes keeps its spaces (" MINs"), and
	// "\n" stands for a line break. A key given twice is an error.
	static ParseResult	Parse(std::string_view source);

	// Adds (or replaces) a language; returns its index. Errors in the source are logged.
	static int			AddLanguage(std::string code, std::string_view source);
	static void			AddLanguages(std::span<const LanguageSource> sources);
	static void			Clear();

	static int			LanguageCount();
	static const Language *LanguageAt(int index);
	// By code ("es"), or by the language's own name (its "language.name" text); -1 when unknown.
	static int			IndexOf(std::string_view codeOrName);

	// Switches at once. An index outside the table falls back to the reference language (0);
	// returns the index now shown.
	static int			SetLanguage(int index);
	static bool			SetLanguage(std::string_view codeOrName);
	static int			Current();
	static const std::string &CurrentCode();
	// Grows with every switch or change of the table (caches of drawn texts key on it).
	static uint64_t		Revision();

	static bool			Has(std::string_view key);
	static bool			Has(int language, std::string_view key);
	static std::string	Get(std::string_view key);
	static std::string	Get(int language, std::string_view key);
	static std::string	Format(std::string_view key, std::span<const std::string> args);
	static std::string	Format(int language, std::string_view key, std::span<const std::string> args);
	// Fills "{0}", "{1}" ... in a text; places without an argument stay as written.
	static std::string	Fill(std::string_view pattern, std::span<const std::string> args);
};

} // namespace engine
