/*
 * Checks the string table from parsing a language file to showing its text: entry rules, switching
 * language, falling back and filling places. The table is static state shared by the whole
 * process, so the fixture clears it before and after each test. "en" is added first and so takes
 * index 0, the one bad indices return to.
 */
#include "engine/text/StringTable.h"

#include <gtest/gtest.h>

using engine::StringTable;

namespace {

class StringTableTest : public ::testing::Test {
protected:
	void SetUp() override {
		StringTable::Clear();
		StringTable::AddLanguage("en", "language.name = English\nmenu.minutes = {0} MINs\nunit.percent = \" %\"\npause.title = PAUSED\n");
		StringTable::AddLanguage("es", "language.name = Español\nmenu.minutes = {0} MIN\npause.title = PAUSA\n");
	}
	void TearDown() override { StringTable::Clear(); }
};

TEST_F(StringTableTest, FilesReadAsKeyEqualsTextWithQuotesKeepingSpacesAndFaultsNamed) {
	const auto r = StringTable::Parse("# comment\n\n  a.key =  two words  \nquoted = \" MINs\"\nbreak = one\\ntwo\nnoequals\nbad key = x\na.key = again\n");
	EXPECT_EQ(r.texts.at("a.key"), "two words");
	EXPECT_EQ(r.texts.at("quoted"), " MINs");
	EXPECT_EQ(r.texts.at("break"), "one\ntwo");
	ASSERT_EQ(r.errors.size(), 3u);
	EXPECT_EQ(r.errors[0], "line 6: not a 'key = text' entry");
	EXPECT_EQ(r.errors[2], "line 8: 'a.key' given twice");
	EXPECT_EQ(r.order, (std::vector<std::string>{ "a.key", "quoted", "break" }));
}

TEST_F(StringTableTest, SwitchesAtOnceFallsBackToTheReferenceAndClampsTheIndex) {
	EXPECT_EQ(StringTable::Get("pause.title"), "PAUSED");
	const auto before = StringTable::Revision();
	// Matched here by the table's own language.name entry, not by the code "es".
	EXPECT_TRUE(StringTable::SetLanguage("Español"));
	EXPECT_GT(StringTable::Revision(), before);
	EXPECT_EQ(StringTable::Get("pause.title"), "PAUSA");
	EXPECT_EQ(StringTable::Get("unit.percent"), " %");		// missing here: the reference's
	EXPECT_EQ(StringTable::Get("no.such.key"), "no.such.key");	// missing everywhere: the key shows
	const std::vector<std::string> five{ "5" };
	EXPECT_EQ(StringTable::Format("menu.minutes", five), "5 MIN");
	EXPECT_EQ(StringTable::Format(0, "menu.minutes", five), "5 MINs");

	// A stored index from an older build or a damaged store never leaves the table.
	for (int bad : { 2, 16, -1 }) {
		// Moves off 0 first, so the 0 that follows proves a real fall back. With two languages, 2
		// is the first index out of range.
		StringTable::SetLanguage(1);
		EXPECT_EQ(StringTable::SetLanguage(bad), 0) << bad;
		EXPECT_EQ(StringTable::CurrentCode(), "en");
	}
	EXPECT_FALSE(StringTable::SetLanguage("Klingon"));
	EXPECT_EQ(StringTable::Current(), 0);
}

TEST_F(StringTableTest, PlacesWithoutAnArgumentStayAsWritten) {
	const std::vector<std::string> one{ "Brazil" };
	EXPECT_EQ(StringTable::Fill("{0}  WON THE MATCH", one), "Brazil  WON THE MATCH");
	EXPECT_EQ(StringTable::Fill("{1} and {x} and {0}", one), "{1} and {x} and Brazil");
	EXPECT_EQ(StringTable::Fill("unclosed {0", one), "unclosed {0");
}

} // namespace
