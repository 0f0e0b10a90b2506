#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <variant>

namespace engine {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int32_t, float, std::string>;	// index order matches SettingKind

bool SameValue(const Value &a, const Value &b) {
	if (a.index() != b.index()) {
		return false;
	}
	if (const float *f = std::get_if<float>(&a)) {
		// Bitwise, so that -0.0 and NaN count as changes like any other new bits.
		return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
	}
	return a == b;
}

const char *KindName(const Value &v) {
	switch (v.index()) {
	case 0: return "int";
	case 1: return "float";
	default: return "string";
	}
}

struct Statement {
	sqlite3_stmt *stmt = nullptr;
	~Statement() { sqlite3_finalize(stmt); }
};

struct State {
	std::map<std::string, Value, std::less<>> values;
	// Changes not yet in the file: a value to write, or nullopt for a key to delete. A pending
	// clear empties the table first. Kept only while a file is open.
	std::map<std::string, std::optional<Value>, std::less<>> pending;
	bool clearPending = false;

	sqlite3 *db = nullptr;
	sqlite3_stmt *upsert = nullptr;
	sqlite3_stmt *remove = nullptr;
	fs::path path;
	bool saveFailing = false;	// the last save failed and was reported
	fs::path unsavedReported;	// the file last reported as not saved to: a second open of it says nothing new

	~State() { CloseDb(); }

	// The run goes on without a file; said once per file, however often it is opened.
	void Unsaved(const fs::path &file, const std::string &why) {
		if (unsavedReported != file) {
			unsavedReported = file;
			Log::Errorf("Settings store: {}: {}", file.string(), why);
		}
	}

	void CloseDb() {
		sqlite3_finalize(upsert);
		sqlite3_finalize(remove);
		upsert = remove = nullptr;
		if (db) {
			sqlite3_close(db);
			db = nullptr;
		}
	}

	void Change(std::string_view key, std::optional<Value> v) {
		if (!db) {
			return;
		}
		auto it = pending.find(key);
		if (it == pending.end()) {
			pending.emplace(std::string(key), std::move(v));
		} else {
			it->second = std::move(v);
		}
	}

	void Set(std::string_view key, Value v) {
		auto it = values.find(key);
		if (it != values.end()) {
			if (SameValue(it->second, v)) {
				return;
			}
			it->second = v;
		} else {
			values.emplace(std::string(key), v);
		}
		Change(key, std::move(v));
	}
};

void (*writtenHook)() = nullptr;

State &S() {
	static State state;
	return state;
}

template <typename T>
const T *Find(std::string_view key) {
	const State &s = S();
	auto it = s.values.find(key);
	return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// ---- opening the file ----

enum class OpenResult { Ok, Damaged, Unusable };

struct Opened {
	OpenResult result = OpenResult::Ok;
	std::string reason;
};

bool IsDamage(int rc) {
	const int primary = rc & 0xff;
	return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

Opened Failure(sqlite3 *db, int rc) {
	return { IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable,
			 db ? sqlite3_errmsg(db) : sqlite3_errstr(rc) };
}

std::string Text(sqlite3_stmt *stmt, int column) {
	const unsigned char *t = sqlite3_column_text(stmt, column);
	return t ? std::string(reinterpret_cast<const char *>(t), static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Runs one statement to its end, handing every row to `row`; returns the last result code.
template <typename RowFn>
int Query(sqlite3 *db, const char *sql, RowFn row) {
	Statement q;
	int rc = sqlite3_prepare_v2(db, sql, -1, &q.stmt, nullptr);
	if (rc != SQLITE_OK) {
		return rc;
	}
	while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
		row(q.stmt);
	}
	return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs a prepared statement that returns no rows and readies it for the next use.
int Run(sqlite3_stmt *stmt) {
	const int rc = sqlite3_step(stmt);
	sqlite3_reset(stmt);
	return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A value read from the file, or nullopt when the row does not hold what its kind says.
std::optional<Value> ReadValue(sqlite3_stmt *row) {
	const std::string kind = Text(row, 1);
	const int type = sqlite3_column_type(row, 2);
	if (kind == "int" && type == SQLITE_INTEGER) {
		const sqlite3_int64 v = sqlite3_column_int64(row, 2);
		if (v >= INT32_MIN && v <= INT32_MAX) {
			return Value(static_cast<int32_t>(v));
		}
	} else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
		return Value(static_cast<float>(sqlite3_column_double(row, 2)));
	} else if (kind == "string" && type == SQLITE_TEXT && sqlite3_column_bytes(row, 2) <= SettingsStore::kMaxStringBytes) {
		return Value(Text(row, 2));
	}
	return std::nullopt;
}

constexpr const char *kCreateTable =
	"CREATE TABLE prefs(key TEXT PRIMARY KEY,"
	" kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value)";

bool Good(const Opened &o) { return o.result == OpenResult::Ok; }

Opened Checked(sqlite3 *db, int rc) { return rc == SQLITE_OK ? Opened{} : Failure(db, rc); }

// A complaint of the check about one row breaking the table's own rules (a kind outside the three,
// a missing kind): the row is dropped on reading, the file is sound.
bool IsRowComplaint(std::string_view line) {
	return line.starts_with("CHECK constraint failed in prefs") || line.starts_with("NULL value in prefs.");
}

// The first read finds a file that is not a database; the check finds damaged pages. Rows that only
// break the table's rules are left to ReadAll, which drops them and keeps the rest.
Opened CheckIntegrity(sqlite3 *db) {
	std::string damage;
	const int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt *row) {
		const std::string line = Text(row, 0);
		if (damage.empty() && line != "ok" && !IsRowComplaint(line)) {
			damage = line;
		}
	});
	if (rc != SQLITE_OK) {
		return Failure(db, rc);
	}
	return damage.empty() ? Opened{} : Opened{ OpenResult::Damaged, "integrity check: " + damage };
}

// WAL with synchronous=NORMAL: a commit is one append to the log, no wait for the disk; a
// killed process keeps every commit, a power cut at most loses the newest, never half of one.
Opened ConfigureJournal(sqlite3 *db) {
	std::string journal;
	int rc = Query(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt *row) { journal = Text(row, 0); });
	if (rc == SQLITE_OK) {
		rc = sqlite3_exec(db, journal == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
	}
	// The table's CHECK on kind makes SQLite build a temporary index of the IN list for every row
	// written: four fifths of a career save. Our rows carry one of the three kinds by construction
	// (KindName), so this connection skips the re-check; the table keeps it for any other writer.
	if (rc == SQLITE_OK) {
		rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr);
	}
	return Checked(db, rc);
}

// A fresh file gets the table; a file whose table has another layout is not ours to write into.
Opened EnsureTable(sqlite3 *db) {
	std::map<std::string, int> columns;	// name -> primary-key position
	const int rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt *row) { columns[Text(row, 1)] = sqlite3_column_int(row, 5); });
	if (rc != SQLITE_OK) {
		return Failure(db, rc);
	}
	if (columns.empty()) {
		return Checked(db, sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr));
	}
	if (columns != std::map<std::string, int>{ { "key", 1 }, { "kind", 0 }, { "value", 0 } }) {
		return { OpenResult::Damaged, "the table prefs has another layout" };
	}
	return {};
}

// The keys of dropped rows as the log shows them: a few, each cut short, since a damaged or edited
// file can hold anything in a key.
std::string KeyList(const std::vector<std::string> &keys) {
	constexpr size_t kShown = 8;
	constexpr size_t kKeyChars = 40;
	std::string list;
	for (size_t i = 0; i < keys.size() && i < kShown; ++i) {
		list += (i ? ", \"" : "\"") + keys[i].substr(0, kKeyChars) + (keys[i].size() > kKeyChars ? "...\"" : "\"");
	}
	return keys.size() > kShown ? list + fmt::format(" and {} more", keys.size() - kShown) : list;
}

// Takes the rows that could not be read out of the file, so the next start finds a clean table; a
// file that cannot be written keeps them (they are skipped again next time).
void DropRows(sqlite3 *db, const std::vector<sqlite3_int64> &rowids) {
	if (rowids.empty() || sqlite3_db_readonly(db, "main") != 0) {
		return;
	}
	Statement del;
	if (sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE rowid = ?1", -1, &del.stmt, nullptr) != SQLITE_OK ||
		sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
		return;
	}
	int rc = SQLITE_OK;
	for (size_t i = 0; rc == SQLITE_OK && i < rowids.size(); ++i) {
		sqlite3_bind_int64(del.stmt, 1, rowids[i]);
		rc = Run(del.stmt);
	}
	sqlite3_exec(db, rc == SQLITE_OK ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

// Every readable row; a row whose key is not text, whose kind is not one of the three or whose value
// does not hold its kind is dropped and named in the log.
Opened ReadAll(sqlite3 *db, const fs::path &file, std::map<std::string, Value, std::less<>> &loaded) {
	std::vector<sqlite3_int64> badRows;
	std::vector<std::string> badKeys;
	const int rc = Query(db, "SELECT key, kind, value, rowid FROM prefs", [&](sqlite3_stmt *row) {
		std::optional<Value> v = ReadValue(row);
		if (v && sqlite3_column_type(row, 0) == SQLITE_TEXT) {
			loaded.insert_or_assign(Text(row, 0), std::move(*v));
		} else {
			badRows.push_back(sqlite3_column_int64(row, 3));
			badKeys.push_back(sqlite3_column_type(row, 0) == SQLITE_NULL ? std::string("(no key)") : Text(row, 0));
		}
	});
	if (rc != SQLITE_OK) {
		return Failure(db, rc);
	}
	if (!badRows.empty()) {
		Log::Warningf("Settings store: dropped {} unreadable row(s) of {}: {}", badRows.size(), file.string(), KeyList(badKeys));
		DropRows(db, badRows);
	}
	return {};
}

// The two statements every save runs, prepared once for the life of the connection.
Opened PrepareStatements(sqlite3 *db, sqlite3_stmt *&upsert, sqlite3_stmt *&remove) {
	int rc = sqlite3_prepare_v3(db,
								"INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
								" ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
								-1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
	if (rc == SQLITE_OK) {
		rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove, nullptr);
	}
	if (rc != SQLITE_OK) {
		sqlite3_finalize(upsert);
		upsert = nullptr;
	}
	return Checked(db, rc);
}

// The file as an SQLite address, so that a read can ask for more than a plain name says.
std::string FileUri(const fs::path &file, const char *query) {
	std::string uri = "file:";
	for (const unsigned char c : fs::absolute(file).string()) {
		if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
			uri += static_cast<char>(c);
		} else {
			uri += fmt::format("%{:02X}", c);
		}
	}
	return uri + "?" + query;
}

Opened OpenDatabase(State &s, const fs::path &file) {
	sqlite3 *db = nullptr;
	const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
	if (rc != SQLITE_OK) {
		Opened o = Failure(db, rc);
		sqlite3_close(db);
		return o;
	}
	sqlite3_extended_result_codes(db, 1);
	// Another process holding the file (a second copy of the game) may stall a frame this long at most.
	sqlite3_busy_timeout(db, 250);

	std::map<std::string, Value, std::less<>> loaded;
	sqlite3_stmt *upsert = nullptr;
	sqlite3_stmt *remove = nullptr;
	// SQLite opens a file it may not write for reading only; such a store is read, not used.
	Opened o = sqlite3_db_readonly(db, "main") == 1 ? Opened{ OpenResult::Unusable, "the file is read-only" } : Opened{};
	o = Good(o) ? CheckIntegrity(db) : o;
	o = Good(o) ? ConfigureJournal(db) : o;
	o = Good(o) ? EnsureTable(db) : o;
	o = Good(o) ? ReadAll(db, file, loaded) : o;
	o = Good(o) ? PrepareStatements(db, upsert, remove) : o;
	if (!Good(o)) {
		sqlite3_close(db);
		return o;
	}
	s.db = db;
	s.upsert = upsert;
	s.remove = remove;
	s.path = file;
	s.values = std::move(loaded);
	return {};
}

// Reads what a file that cannot be written holds, without writing anything: first as a reader
// beside the other users of the file, then, when one of them locks it or its directory takes no
// new files, as the file stands on disk (the last changes another process has not yet folded in
// may be missing). True when the values were read.
bool ReadOnly(State &s, const fs::path &file) {
	for (const char *query : { "mode=ro", "immutable=1" }) {
		sqlite3 *db = nullptr;
		int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
		std::map<std::string, Value, std::less<>> loaded;
		Opened o = Checked(db, rc);
		if (Good(o)) {
			sqlite3_busy_timeout(db, 250);
			o = CheckIntegrity(db);
			o = Good(o) ? ReadAll(db, file, loaded) : o;
		}
		sqlite3_close(db);
		if (Good(o)) {
			s.values = std::move(loaded);
			return true;
		}
	}
	return false;
}

// Moves the damaged file (and any journal beside it) out of the way; the new name, or empty.
fs::path MoveAside(const fs::path &file) {
	const std::string base = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
	fs::path target = base;
	std::error_code ec;
	for (int n = 2; fs::exists(target, ec); ++n) {
		target = base + "-" + std::to_string(n);
	}
	fs::rename(file, target, ec);
	if (ec) {
		return {};
	}
	for (const char *suffix : { "-journal", "-wal", "-shm" }) {
		const fs::path side = file.string() + suffix;
		if (fs::exists(side, ec)) {
			fs::rename(side, target.string() + suffix, ec);
		}
	}
	return target;
}

int Bind(sqlite3_stmt *stmt, const std::string &key, const Value &v) {
	sqlite3_reset(stmt);
	int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
	if (rc == SQLITE_OK) {
		rc = sqlite3_bind_text(stmt, 2, KindName(v), -1, SQLITE_STATIC);
	}
	if (rc == SQLITE_OK) {
		if (const int32_t *i = std::get_if<int32_t>(&v)) {
			rc = sqlite3_bind_int(stmt, 3, *i);
		} else if (const float *f = std::get_if<float>(&v)) {
			rc = sqlite3_bind_double(stmt, 3, *f);
		} else {
			const std::string &t = std::get<std::string>(v);
			rc = sqlite3_bind_text(stmt, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
		}
	}
	return rc;
}

} // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
	const int32_t *v = Find<int32_t>(key);
	return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
	const float *v = Find<float>(key);
	return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
	const std::string *v = Find<std::string>(key);
	return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { S().Set(key, Value(static_cast<int32_t>(value))); }
void SettingsStore::SetFloat(std::string_view key, float value) { S().Set(key, Value(value)); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { S().Set(key, Value(std::string(value))); }

bool SettingsStore::HasKey(std::string_view key) { return S().values.contains(key); }

bool SettingsStore::HasKey(std::string_view key, SettingKind kind) {
	const State &s = S();
	auto it = s.values.find(key);
	return it != s.values.end() && it->second.index() == static_cast<size_t>(kind);
}

void SettingsStore::DeleteKey(std::string_view key) {
	State &s = S();
	auto it = s.values.find(key);
	if (it != s.values.end()) {
		s.values.erase(it);
		s.Change(key, std::nullopt);
	}
}

void SettingsStore::DeleteAll() {
	State &s = S();
	s.values.clear();
	s.pending.clear();
	s.clearPending = s.db != nullptr;
	Save();
}

bool SettingsStore::Save() {
	State &s = S();
	if (!s.db || (!s.clearPending && s.pending.empty())) {
		return true;
	}
	int rc = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
	if (rc == SQLITE_OK && s.clearPending) {
		rc = sqlite3_exec(s.db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
	}
	for (auto it = s.pending.begin(); rc == SQLITE_OK && it != s.pending.end(); ++it) {
		const auto &[key, v] = *it;
		if (v) {
			rc = Bind(s.upsert, key, *v);
			rc = rc == SQLITE_OK ? Run(s.upsert) : rc;
		} else {
			sqlite3_reset(s.remove);
			rc = sqlite3_bind_text(s.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
			rc = rc == SQLITE_OK ? Run(s.remove) : rc;
		}
	}
	if (rc == SQLITE_OK) {
		rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
	}
	if (rc != SQLITE_OK) {
		const std::string message = sqlite3_errmsg(s.db);
		if (!sqlite3_get_autocommit(s.db)) {
			sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
		}
		if (!s.saveFailing) {
			Log::Errorf("Settings store: could not save to {}: {}; the changes are kept for the next save",
						s.path.string(), message);
			s.saveFailing = true;
		}
		return false;
	}
	if (s.saveFailing) {
		Log::Infof("Settings store: saved to {} again", s.path.string());
		s.saveFailing = false;
	}
	s.pending.clear();
	s.clearPending = false;
	if (writtenHook) {
		writtenHook();
	}
	return true;
}

void SettingsStore::SetWrittenHook(void (*hook)()) { writtenHook = hook; }

bool SettingsStore::HasUnsavedChanges() {
	const State &s = S();
	return s.clearPending || !s.pending.empty();
}

bool SettingsStore::Open(const std::filesystem::path &dataDir) { return OpenFile(dataDir / kSettingsFileName); }

void SettingsStore::OpenInMemory() {
	Close();
	Reset();
}

bool SettingsStore::OpenFile(const std::filesystem::path &file) {
	Close();
	State &s = S();
	s.values.clear();
	s.pending.clear();
	s.clearPending = false;
	s.saveFailing = false;

	std::error_code ec;
	if (file.has_parent_path()) {
		fs::create_directories(file.parent_path(), ec);
	}
	Opened o = ec ? Opened{ OpenResult::Unusable, ec.message() } : OpenDatabase(s, file);
	if (o.result == OpenResult::Damaged) {
		const fs::path aside = MoveAside(file);
		if (aside.empty()) {
			s.Unsaved(file, "it is damaged (" + o.reason + ") and cannot be moved aside");
			return false;
		}
		Log::Warningf("Settings store: {} was damaged ({}); moved aside as {}, starting a fresh store",
					  file.string(), o.reason, aside.filename().string());
		o = OpenDatabase(s, file);
	}
	if (o.result == OpenResult::Ok) {
		s.unsavedReported.clear();
		return true;
	}
	if (fs::exists(file, ec) && ReadOnly(s, file)) {
		s.Unsaved(file, "cannot write it (" + o.reason + "); the settings were read from it, but what changes in this run will not be saved");
	} else {
		s.Unsaved(file, "cannot use it (" + o.reason + "); settings are kept in memory only");
	}
	return false;
}

void SettingsStore::Close() {
	State &s = S();
	if (!s.db) {
		return;
	}
	Save();
	s.CloseDb();
	s.path.clear();
	s.pending.clear();
	s.clearPending = false;
}

bool SettingsStore::HasFile() { return S().db != nullptr; }

const std::filesystem::path &SettingsStore::FilePath() { return S().path; }

std::vector<std::string> SettingsStore::Keys() {
	std::vector<std::string> keys;
	keys.reserve(S().values.size());
	for (const auto &[key, v] : S().values) {
		keys.push_back(key);
	}
	return keys;
}

int SettingsStore::Count() { return static_cast<int>(S().values.size()); }

void SettingsStore::Reset() {
	State &s = S();
	s.CloseDb();
	s.path.clear();
	s.values.clear();
	s.pending.clear();
	s.clearPending = false;
	s.saveFailing = false;
	s.unsavedReported.clear();
}

namespace {

// $<xdgVariable>/<appName> for an absolute setting, else <home>/<underHome>/<appName>.
fs::path UserDir(const char *xdgVariable, const fs::path &underHome, std::string_view appName) {
	const char *xdg = std::getenv(xdgVariable);
	if (xdg && fs::path(xdg).is_absolute()) {
		return fs::path(xdg) / appName;
	}
	const char *homeVariable = std::getenv("HOME");
	fs::path home = homeVariable ? homeVariable : "";
	if (home.empty()) {
		if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir) {
			home = pw->pw_dir;
		} else {
			home = ".";
		}
	}
	return home / underHome / appName;
}

} // namespace

std::filesystem::path ResolveDataDir(const std::string &overrideDir, std::string_view appName, const char *dirVariable) {
	if (!overrideDir.empty()) {
		return fs::path(overrideDir);
	}
	auto env = [](const char *name) -> std::string_view {
		const char *v = std::getenv(name);
		return v ? std::string_view(v) : std::string_view();
	};
	if (const std::string_view dir = env(dirVariable); !dir.empty()) {
		return fs::path(dir);
	}
	return UserDir("XDG_DATA_HOME", fs::path(".local") / "share", appName);
}

fs::path ResolveCacheDir(std::string_view appName) { return UserDir("XDG_CACHE_HOME", ".cache", appName); }


} // namespace engine
