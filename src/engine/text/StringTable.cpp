/*
 * Turns language sources into one key-to-text map per language and answers text requests from
 * them. The state sits in a single table behind T(): AddLanguage fills it through Parse,
 * SetLanguage picks the index shown, and reads go through Lookup, which gives null for a bad index
 * or an absent key. Before any language is added, Get therefore returns the key itself. Format is
 * Get followed by Fill. The table takes no lock, so threads that share it need their own ordering.
 */
#include "engine/text/StringTable.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct Table {
	std::vector<StringTable::Language> languages;
	int					current = 0;
	uint64_t			revision = 1;
};

// The table is built on the first call, so code that runs during static initialization can already
// use it.
Table &T() {
	static Table table;
	return table;
}

// A fresh run shows the reference language until the player's choice is applied; the tables stay.
const RunStatics::Registrar kShownLanguage{ "StringTable", RunStatics::Lifetime::Run, [] { StringTable::SetLanguage(0); } };

std::string_view Trim(std::string_view s) {
	const size_t b = s.find_first_not_of(" \t\r");
	if (b == std::string_view::npos) {
		return {};
	}
	const size_t e = s.find_last_not_of(" \t\r");
	return s.substr(b, e - b + 1);
}

// Only backslash-n and a doubled backslash are turned; a backslash before anything else, or at the
// very end, stays as written. Both characters of a pair are consumed together, so a doubled
// backslash followed by n gives one backslash and the letter n, not a line break.
std::string Unescape(std::string_view s) {
	std::string out;
	out.reserve(s.size());
	for (size_t i = 0; i < s.size(); ++i) {
		if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
			out += s[i + 1] == 'n' ? '\n' : '\\';
			++i;
		} else {
			out += s[i];
		}
	}
	return out;
}

const std::string *Lookup(int language, std::string_view key) {
	const Table &t = T();
	if (language < 0 || language >= static_cast<int>(t.languages.size())) {
		return nullptr;
	}
	const auto &texts = t.languages[static_cast<size_t>(language)].texts;
	const auto it = texts.find(key);
	return it == texts.end() ? nullptr : &it->second;
}

} // namespace

StringTable::ParseResult StringTable::Parse(std::string_view source) {
	ParseResult r;
	int lineNo = 0;
	while (!source.empty()) {
		const size_t nl = source.find('\n');
		const std::string_view raw = source.substr(0, nl);
		// The last line may have no newline. Without the npos case nl + 1 would wrap to 0, and the
		// same line would be read forever.
		source = nl == std::string_view::npos ? std::string_view() : source.substr(nl + 1);
		++lineNo;
		const std::string_view line = Trim(raw);
		if (line.empty() || line.front() == '#') {
			continue;
		}
		const size_t eq = line.find('=');
		const std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
		// A line without '=' arrives here with an empty key, so past this check eq is a real
		// position.
		if (key.empty() || key.find(' ') != std::string_view::npos) {
			r.errors.push_back("line " + std::to_string(lineNo) + ": not a 'key = text' entry");
			continue;
		}
		std::string_view text = Trim(line.substr(eq + 1));
		// The size test keeps a text that is a single quote mark from counting as its own closing
		// quote. The quotes go after trimming, which is how spaces inside them survive.
		if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
			text = text.substr(1, text.size() - 2);
		}
		// emplace leaves an existing entry alone, so the first text of a repeated key wins and the
		// key is listed in order once.
		if (!r.texts.emplace(std::string(key), Unescape(text)).second) {
			r.errors.push_back("line " + std::to_string(lineNo) + ": '" + std::string(key) + "' given twice");
			continue;
		}
		r.order.emplace_back(key);
	}
	return r;
}

// Errors do not stop the language from being added; the entries that parsed are used. A known code
// has its whole map replaced, not merged, and keeps its index, so the current selection stays
// valid.
int StringTable::AddLanguage(std::string code, std::string_view source) {
	ParseResult parsed = Parse(source);
	for (const std::string &e : parsed.errors) {
		Log::Errorf("Languages: {} {}", code, e);
	}
	Table &t = T();
	++t.revision;
	for (size_t i = 0; i < t.languages.size(); ++i) {
		if (t.languages[i].code == code) {
			t.languages[i].texts = std::move(parsed.texts);
			return static_cast<int>(i);
		}
	}
	t.languages.push_back(Language{ std::move(code), std::move(parsed.texts) });
	return static_cast<int>(t.languages.size()) - 1;
}

void StringTable::AddLanguages(std::span<const LanguageSource> sources) {
	for (const LanguageSource &s : sources) {
		AddLanguage(s.code, s.text);
	}
}

void StringTable::Clear() {
	Table &t = T();
	t.languages.clear();
	t.current = 0;
	++t.revision;
}

int StringTable::LanguageCount() { return static_cast<int>(T().languages.size()); }

// The pointer leads into the vector: adding a language with a new code may move the entries, and
// Clear destroys them, so don't hold it across either.
const StringTable::Language *StringTable::LanguageAt(int index) {
	const Table &t = T();
	return index >= 0 && index < static_cast<int>(t.languages.size()) ? &t.languages[static_cast<size_t>(index)] : nullptr;
}

// Matching is exact, including case, and the first language in table order wins.
int StringTable::IndexOf(std::string_view codeOrName) {
	const Table &t = T();
	for (size_t i = 0; i < t.languages.size(); ++i) {
		const std::string *name = Lookup(static_cast<int>(i), "language.name");
		if (t.languages[i].code == codeOrName || (name && *name == codeOrName)) {
			return static_cast<int>(i);
		}
	}
	return -1;
}

int StringTable::SetLanguage(int index) {
	Table &t = T();
	const int shown = index >= 0 && index < static_cast<int>(t.languages.size()) ? index : 0;
	// The revision moves only on a real switch, so choosing the language already shown does not
	// make cached texts stale.
	if (shown != t.current) {
		t.current = shown;
		++t.revision;
	}
	return shown;
}

bool StringTable::SetLanguage(std::string_view codeOrName) {
	const int i = IndexOf(codeOrName);
	if (i < 0) {
		Log::Warningf("Languages: no language '{}'", codeOrName);
		return false;
	}
	SetLanguage(i);
	return true;
}

int StringTable::Current() { return T().current; }

const std::string &StringTable::CurrentCode() {
	// Gives the returned reference something lasting to refer to while the table is empty.
	static const std::string none;
	const Language *l = LanguageAt(Current());
	return l ? l->code : none;
}

uint64_t StringTable::Revision() { return T().revision; }

bool StringTable::Has(std::string_view key) { return Has(Current(), key); }
bool StringTable::Has(int language, std::string_view key) { return Lookup(language, key) != nullptr; }

std::string StringTable::Get(std::string_view key) { return Get(Current(), key); }

std::string StringTable::Get(int language, std::string_view key) {
	if (const std::string *s = Lookup(language, key)) {
		return *s;
	}
	if (const std::string *s = Lookup(0, key)) {
		return *s;
	}
	return std::string(key);
}

std::string StringTable::Format(std::string_view key, std::span<const std::string> args) {
	return Format(Current(), key, args);
}

std::string StringTable::Format(int language, std::string_view key, std::span<const std::string> args) {
	return Fill(Get(language, key), args);
}

// Works in one pass over the pattern, so braces inside an argument are copied and never filled
// again. With the argument "5", "{0} MINs" becomes "5 MINs", while "{1}" stays because index 1 is
// not below the count of 1.
std::string StringTable::Fill(std::string_view pattern, std::span<const std::string> args) {
	std::string out;
	out.reserve(pattern.size());
	for (size_t i = 0; i < pattern.size(); ++i) {
		if (pattern[i] == '{') {
			const size_t close = pattern.find('}', i);
			const std::string_view digits = close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
			// At most two digits means indexes 0 to 99, which also keeps stoi within range.
			if (!digits.empty() && digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
				const size_t n = static_cast<size_t>(std::stoi(std::string(digits)));
				if (n < args.size()) {
					out += args[n];
					// Stops on the closing brace; the loop's own step then moves past it.
					i = close;
					continue;
				}
			}
		}
		out += pattern[i];
	}
	return out;
}

} // namespace engine
