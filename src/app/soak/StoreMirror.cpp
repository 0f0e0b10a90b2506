/*
 * Checks that the settings in memory and those on disk agree, and that the career survives a
 * reload. Check saves first, since unsaved changes would show up as differences, then reads the
 * file over a separate SQLite connection and matches its rows with the store's keys in both
 * directions. After that it reloads the career and compares it with a snapshot taken before. An
 * empty list means that nothing differed.
 */
#include "app/soak/StoreMirror.h"

#include "app/soak/CareerRecord.h"
#include "career/GameValues.h"
#include "engine/store/SettingsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace soak {

using engine::SettingKind;
using engine::SettingsStore;

namespace {

constexpr size_t		kMostNamed = 8;		// differences named in one report

// A value as the file and the store both can say it: its kind and its text.
struct Stored {
	std::string			kind;
	std::string			value;
	bool				operator==(const Stored &) const = default;
};

std::string Column(sqlite3_stmt *q, int column) {
	const unsigned char *t = sqlite3_column_text(q, column);
	// SQLite returns a null pointer for a NULL column, which std::string must not be built from.
	return t ? reinterpret_cast<const char *>(t) : "NULL";
}

Stored FromFile(sqlite3_stmt *q) {
	Stored s{ Column(q, 1), Column(q, 2) };
	if (s.kind == "float") {
		// The column is a double, so it is narrowed before formatting to give the same text as the
		// float in memory: 0.1f is stored as about 0.100000001490116, yet prints as 0.1 again.
		s.value = fmt::format("{}", static_cast<float>(sqlite3_column_double(q, 2)));
	}
	return s;
}

// The kind is probed, int first and then float; a key that is neither is taken as a string. Since
// kinds are compared too, int 1 and string "1" differ.
Stored FromMemory(const std::string &key) {
	if (SettingsStore::HasKey(key, SettingKind::Int)) {
		return { "int", std::to_string(SettingsStore::GetInt(key)) };
	}
	if (SettingsStore::HasKey(key, SettingKind::Float)) {
		return { "float", fmt::format("{}", SettingsStore::GetFloat(key)) };
	}
	return { "string", SettingsStore::GetString(key) };
}

bool ReadFile(const std::filesystem::path &file, std::map<std::string, Stored> &rows, std::vector<std::string> &faults) {
	sqlite3 *db = nullptr;
	const std::string uri = "file:" + file.string() + "?mode=ro";
	if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
		faults.push_back(fmt::format("the settings file cannot be opened: {}", sqlite3_errmsg(db)));
		// A failed open usually still yields a handle, which must be closed, but not before its
		// error message has been read.
		sqlite3_close(db);
		return false;
	}
	sqlite3_busy_timeout(db, 2000);
	sqlite3_stmt *q = nullptr;
	int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr);
	// A row resets rc to OK to keep the loop going, so it ends with DONE on success or with an
	// error code. A failed prepare skips the loop and is reported by the same test below.
	while (rc == SQLITE_OK && (rc = sqlite3_step(q)) == SQLITE_ROW) {
		rows[Column(q, 0)] = FromFile(q);
		rc = SQLITE_OK;
	}
	if (rc != SQLITE_DONE) {
		faults.push_back(fmt::format("the settings file cannot be read: {}", sqlite3_errmsg(db)));
	}
	sqlite3_finalize(q);
	sqlite3_close(db);
	return rc == SQLITE_DONE;
}

void Name(std::vector<std::string> &faults, size_t &named, std::string line) {
	// The count goes on past the limit, so the caller can tell how many were left out: 11
	// differences give eight lines and "3 more keys".
	if (named++ < kMostNamed) {
		faults.push_back(std::move(line));
	}
}

} // namespace

std::vector<std::string> StoreMirror::CompareFile(const std::filesystem::path &file) {
	std::vector<std::string> faults;
	std::map<std::string, Stored> rows;
	// Stops here because rows from a failed read would make sound keys look missing.
	if (!ReadFile(file, rows, faults)) {
		return faults;
	}
	size_t named = 0;
	for (const std::string &key : SettingsStore::Keys()) {
		const Stored memory = FromMemory(key);
		const auto it = rows.find(key);
		if (it == rows.end()) {
			Name(faults, named, fmt::format("\"{}\" ({} {}) is not in the settings file", key, memory.kind, memory.value));
		} else if (!(it->second == memory)) {
			Name(faults, named, fmt::format("\"{}\" is {} {} in the file but {} {} in the game", key, it->second.kind,
											it->second.value, memory.kind, memory.value));
		}
		if (it != rows.end()) {
			// Rows with a partner in memory are removed, whether or not they matched, so what
			// remains exists in the file alone.
			rows.erase(it);
		}
	}
	for (const auto &[key, row] : rows) {
		Name(faults, named, fmt::format("\"{}\" ({} {}) is in the settings file but no longer in the game", key, row.kind, row.value));
	}
	if (named > kMostNamed) {
		faults.push_back(fmt::format("... and {} more keys", named - kMostNamed));
	}
	return faults;
}

// The career in memory is put back afterwards, so the check leaves the game as it found it (a
// match's running counts, ahead of the store, stay ahead).
std::vector<std::string> StoreMirror::CompareReload(const std::vector<std::string> &held) {
	std::vector<std::string> faults;
	// The snapshot must come before LoadValues, which overwrites the career in memory.
	const CareerRecord memory = CareerRecord::Capture();
	career::GameValues::LoadValues();
	const CareerRecord reloaded = CareerRecord::Capture();
	memory.Restore();
	for (const std::string &d : memory.Differences(reloaded)) {
		// The trailing space makes the whole field name match: a held "ab" excuses a line starting
		// "ab " but not one starting "abc ".
		if (std::any_of(held.begin(), held.end(), [&](const std::string &field) { return d.starts_with(field + " "); })) {
			continue;
		}
		faults.push_back("the career reloads with " + d + " (memory -> store)");
	}
	return faults;
}

std::vector<std::string> StoreMirror::Check(const std::vector<std::string> &held) {
	std::vector<std::string> faults;
	// A failed save is reported, but the comparisons still run and may show what did not reach the
	// file.
	if (!SettingsStore::Save()) {
		faults.push_back("the settings store could not be saved");
	}
	const auto add = [&](std::vector<std::string> found) { faults.insert(faults.end(), found.begin(), found.end()); };
	// A store without a file has no rows to read, so just the reload is checked.
	if (SettingsStore::HasFile()) {
		add(CompareFile(SettingsStore::FilePath()));
	}
	add(CompareReload(held));
	return faults;
}

} // namespace soak
