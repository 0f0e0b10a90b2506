#include "app/soak/StoreAudit.h"

#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>

namespace soak {

using career::GameValues;
using engine::SettingsStore;
namespace fs = std::filesystem;
namespace keys = career::keys;

namespace {

void Expect(std::vector<std::string> &faults, const std::string &what, int expected, int got) {
	if (expected != got) {
		faults.push_back(fmt::format("{}: expected {}, found {}", what, expected, got));
	}
}

// The figures one by one, so a fault names the one that is off.
void ExpectFigures(std::vector<std::string> &faults, const std::string &where, const CareerFigures &expected, const CareerFigures &got) {
	Expect(faults, where + ": money", expected.money, got.money);
	Expect(faults, where + ": matches started", expected.started, got.started);
	Expect(faults, where + ": matches won", expected.won, got.won);
	Expect(faults, where + ": matches lost", expected.lost, got.lost);
	Expect(faults, where + ": goals made", expected.goalsMade, got.goalsMade);
	Expect(faults, where + ": goals received", expected.goalsReceived, got.goalsReceived);
}

// The career after a match with this score was paid.
CareerFigures Paid(CareerFigures c, int player, int opponent) {
	c.money += CareerBooks::RewardFor(player, opponent);
	c.won += player > opponent ? 1 : 0;
	c.lost += player < opponent ? 1 : 0;
	return c;
}

std::string Text(sqlite3_stmt *q, int column) {
	const unsigned char *t = sqlite3_column_text(q, column);
	return t ? reinterpret_cast<const char *>(t) : "NULL";
}

// SQLite's own view of the file, read without the game's repairs in between. Opened for writing
// (never created): a writer killed inside a transaction leaves a hot journal, which only a
// connection that may write rolls back, as the game's next start does; a read-only connection
// would report the file unreadable when it is not. The audit hands it a copy (AuditStore).
void CheckFile(const fs::path &file, std::vector<std::string> &faults) {
	sqlite3 *db = nullptr;
	if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
		faults.push_back(fmt::format("SQLite cannot open the file: {}", sqlite3_errmsg(db)));
		sqlite3_close(db);
		return;
	}
	sqlite3_busy_timeout(db, 2000);
	const auto each = [&](const char *sql, auto row) {
		sqlite3_stmt *q = nullptr;
		int rc = sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
		while (rc == SQLITE_OK && (rc = sqlite3_step(q)) == SQLITE_ROW) {
			row(q);
			rc = SQLITE_OK;
		}
		if (rc != SQLITE_DONE) {
			faults.push_back(fmt::format("{}: {}", sql, sqlite3_errmsg(db)));
		}
		sqlite3_finalize(q);
	};
	each("PRAGMA integrity_check", [&](sqlite3_stmt *q) {
		if (Text(q, 0) != "ok") {
			faults.push_back("integrity check: " + Text(q, 0));
		}
	});
	// A run killed as it first opened its store leaves a database with nothing in it yet.
	int tables = 0;
	each("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", [&](sqlite3_stmt *q) { tables = sqlite3_column_int(q, 0); });
	if (tables == 0) {
		sqlite3_close(db);
		return;
	}
	static const std::map<std::string, std::string> storedAs{ { "int", "integer" }, { "float", "real" }, { "string", "text" } };
	each("SELECT key, kind, typeof(value), typeof(key) FROM prefs", [&](sqlite3_stmt *q) {
		const auto it = storedAs.find(Text(q, 1));
		if (it == storedAs.end() || it->second != Text(q, 2) || Text(q, 3) != "text") {
			faults.push_back(fmt::format("row \"{}\" of kind {} holds a {} value", Text(q, 0), Text(q, 1), Text(q, 2)));
		}
	});
	sqlite3_close(db);
}

} // namespace

CareerFigures FreshCareer() {
	SettingsStore::OpenInMemory();
	GameValues::ResetStatics();
	GameValues::LoadValues();
	const CareerFigures fresh = CareerFigures::Now();
	SettingsStore::Reset();
	return fresh;
}

std::vector<std::string> AuditStore(const fs::path &dataDir, StoredCareer &found) {
	std::vector<std::string> faults;
	// Everything runs on a copy with the journals beside it: a run killed in a commit leaves a hot
	// journal that only a writer can roll back, as the game's next start does, and the game mends
	// what it finds on opening; the store itself stays as the run left it.
	const fs::path file = dataDir / engine::kSettingsFileName;
	const fs::path copy = dataDir / "audit-copy";
	const fs::path copied = copy / file.filename();
	std::error_code ignored;
	fs::remove_all(copy, ignored);
	fs::create_directories(copy, ignored);
	for (const char *suffix : { "", "-wal", "-journal" }) {
		fs::copy_file(file.string() + suffix, copied.string() + suffix, ignored);
	}
	if (fs::exists(copied, ignored)) {
		CheckFile(copied, faults);
	}
	// Then as the game opens it: any warning on the way (a row dropped, a value repaired, a file
	// moved aside) means the run left something the game had to mend.
	std::vector<std::string> complaints;
	const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
		if (level != engine::LogLevel::Info) {
			complaints.emplace_back(line);
		}
	});
	if (!SettingsStore::OpenFile(copied)) {
		faults.push_back("the game could not open the store as its file");
	}
	GameValues::ResetStatics();
	GameValues::LoadValues();
	found.figures = CareerFigures::Now();
	found.scorePlayer = SettingsStore::GetInt(keys::score_player);
	found.scoreOpponent = SettingsStore::GetInt(keys::score_opponent);
	found.matchStart = SettingsStore::GetInt(keys::is_match_start, 1);
	SettingsStore::Reset();
	engine::Log::RemoveSink(sink);
	fs::remove_all(copy, ignored);
	for (const std::string &line : complaints) {
		faults.push_back("on loading: " + line);
	}
	return faults;
}

std::vector<std::string> CheckKilledBooks(const CareerFigures &last, const StoredCareer &now) {
	std::vector<std::string> faults;
	const int begun = now.figures.started - last.started;
	if (begun == 0) {
		ExpectFigures(faults, "no match begun after the last finished one", last, now.figures);
		Expect(faults, "no match begun: \"is_match_start\"", 1, now.matchStart);
		return faults;
	}
	if (begun != 1) {
		faults.push_back(fmt::format("{} matches begun after the last finished one; at most one can be", begun));
		return faults;
	}
	CareerFigures expected = last;
	expected.started += 1;
	expected.goalsMade += now.scorePlayer;
	expected.goalsReceived += now.scoreOpponent;
	const bool paid = now.matchStart == 1;
	if (paid) {
		expected = Paid(expected, now.scorePlayer, now.scoreOpponent);
	}
	ExpectFigures(faults, fmt::format("the match after it, {} at {}-{}", paid ? "paid" : "in progress", now.scorePlayer, now.scoreOpponent),
				  expected, now.figures);
	return faults;
}

std::vector<std::string> CheckFurtherMatch(const StoredCareer &before, int scorePlayer, int scoreOpponent,
										   const CareerFigures &reported, const StoredCareer &after) {
	std::vector<std::string> faults;
	CareerFigures expected = before.figures;
	expected.started += 1;
	expected.goalsMade += scorePlayer;
	expected.goalsReceived += scoreOpponent;
	expected = Paid(expected, scorePlayer, scoreOpponent);
	ExpectFigures(faults, fmt::format("the further match, {}-{}, as reported", scorePlayer, scoreOpponent), expected, reported);
	ExpectFigures(faults, "the further match, as stored", expected, after.figures);
	Expect(faults, "the further match, \"is_match_start\" after it", 1, after.matchStart);
	return faults;
}

} // namespace soak
