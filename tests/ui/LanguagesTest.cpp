/*
 * Checks the language files against the English one, then the order of the loaded table and the
 * exact English wording. The first test parses the raw file texts itself, while the other two call
 * LoadLanguages first because they read the shared StringTable.
 */
#include "engine/text/StringTable.h"
#include "ui/GameLanguages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

using engine::StringTable;

namespace {

// Collects the distinct numbered places of a text: "{1} - {0} - {1}" gives {0} and {1}. Comparing
// sets lets a translation reorder or repeat its places, but not drop or add one.
std::set<std::string> PlacesIn(const std::string &text) {
	std::set<std::string> places;
	static const std::regex place("\\{[0-9]+\\}");
	for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it) {
		places.insert(it->str());
	}
	return places;
}

TEST(Languages, EveryFileIsCleanSortedAndHasEveryKeyOfTheReferenceWithItsPlaces) {
	const auto files = ui::LanguageFiles();
	ASSERT_GE(files.size(), 8u);
	const auto english = std::find_if(files.begin(), files.end(), [](const auto &f) { return std::string_view(f.code) == "en"; });
	// An ASSERT rather than an EXPECT, because the next line dereferences the iterator.
	ASSERT_NE(english, files.end());
	const StringTable::ParseResult reference = StringTable::Parse(english->text);
	for (const engine::LanguageSource &file : files) {
		SCOPED_TRACE(file.code);
		const StringTable::ParseResult r = StringTable::Parse(file.text);
		// The streamed message is evaluated only on failure, so front() is never called on an
		// empty list.
		EXPECT_TRUE(r.errors.empty()) << r.errors.front();
		EXPECT_TRUE(std::is_sorted(r.order.begin(), r.order.end())) << "keys out of order";
		for (const auto &[key, text] : reference.texts) {
			const auto it = r.texts.find(key);
			if (it == r.texts.end()) {
				ADD_FAILURE() << "missing " << key;
				// Skips the checks that would dereference the end iterator, and goes on so that
				// one run reports every missing key.
				continue;
			}
			EXPECT_FALSE(it->second.empty()) << key;
			EXPECT_EQ(PlacesIn(it->second), PlacesIn(text)) << key;
		}
		// The opposite direction: with the loop above, it requires both key sets to be equal.
		for (const auto &[key, text] : r.texts) {
			EXPECT_TRUE(reference.texts.contains(key)) << "not in English: " << key;
		}
	}
}

TEST(Languages, TheTableOffersEightOrMoreInPanelOrderEachUnderItsOwnName) {
	ui::LoadLanguages();
	ASSERT_GE(StringTable::LanguageCount(), 8);
	// Two languages under the same name would collapse into one entry and fail the count below.
	std::set<std::string> names;
	for (int i = 0; i < StringTable::LanguageCount(); ++i) {
		names.insert(StringTable::Get(i, "language.name"));
	}
	EXPECT_EQ(names.size(), static_cast<size_t>(StringTable::LanguageCount()));
	for (size_t i = 0; i < std::size(ui::kLanguageOrder); ++i) {
		EXPECT_EQ(StringTable::LanguageAt(static_cast<int>(i))->code, ui::kLanguageOrder[i]);
	}
	// Indexes count from zero, so 5 is the sixth language; the lookup goes by the language's own
	// name.
	EXPECT_EQ(StringTable::IndexOf("Türkçe"), 5);
	EXPECT_EQ(StringTable::IndexOf("Tiếng Việt"), 7);
}

// The game's own texts read in English exactly as the game has always written them.
TEST(Languages, EnglishKeepsTheGamesOwnTextsLetterForLetter) {
	ui::LoadLanguages();
	// Index 0 must be English, as all the expected texts below are.
	StringTable::SetLanguage(0);
	struct Case {
		const char *		key;
		std::vector<std::string> args;
		const char *		shown;
	};
	// Spelling, case and spacing all count: "Portugal" must be followed by two spaces.
	const Case cases[] = {
		{ "difficulty.easy", {}, "EASY" },
		{ "difficulty.normal", {}, "NORMAL" },
		{ "difficulty.hard", {}, "HARD" },
		{ "match.minutes", { "5" }, "5 MINs" },
		{ "currency.amount", { "250" }, "250xp" },
		{ "result.reward", { "50" }, "XP Reward: 50xp" },
		{ "result.won", { "Portugal" }, "Portugal  WON THE MATCH" },
		{ "result.draw", {}, "Match WithDraw !" },
		{ "result.challenge_complete", {}, "CHALLANGE COMPLETE" },
		{ "result.challenge_failed", {}, "CHALLANGE FAILED!" },
		{ "penalty.won", { "Japan" }, "Japan Won Penalty Match!" },
		{ "penalty.draw", {}, "Penalty Match Draw!" },
		{ "penalty.challenge_completed", {}, "Challange Completed" },
		{ "penalty.challenge_failed", {}, "Challange Failed!" },
		{ "loading.percent", { "50" }, "50 %" },
		{ "popup.rewarded", {}, "You have been rewarded 100 xp points." },
		{ "ads.no_video", {}, "Sorry! No Video Available..." },
		{ "daily.prize", { "100" }, "100 XP" },
		{ "classic.medium", {}, "MEDIUM" },
		{ "classic.quickplay", {}, "Quickplay" },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(StringTable::Format(c.key, c.args), c.shown) << c.key;
	}
}

} // namespace
