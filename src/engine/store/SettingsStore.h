#pragma once
// SettingsStore: the persistent key-value settings store of the run (integers, floats, strings).
//
// Game code reads and writes it from anywhere through the static calls below; it never reports a
// failure: an absent key, or a key holding a value of another type, gives the default the reader
// passes (0, 0.0 or the empty string when it passes none).
//
// The values live in memory, which is the authority while the game runs; the backing file is one
// SQLite database, `settings.db` in the data directory, with the table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value)
// Writes are held in memory (reads see them at once) until Save(), which writes every change made
// since the last save in one transaction: a crash keeps either all of them or none, and what one
// Save wrote survives a crash after it. The career record commits with one Save per record save;
// the frame loop saves whatever else changed once per frame (SettingsStoreService); Close() saves
// the rest. DeleteAll() reaches the file at once.
//
// The file runs in WAL mode with synchronous=NORMAL: a commit appends to the log without waiting
// for the disk, which keeps a save far inside one frame; a killed process loses nothing committed,
// and a power cut can lose at most the last commits, never leave half of one.
//
// A file that is not a database, is corrupt or has another table layout is moved aside as
// `settings.db.damaged-<unix time>`, reported in the log, and a fresh file is used. Rows that only
// break the table's rules (a kind outside the three, a value that does not hold its kind, a string
// longer than any setting) are dropped one by one and named in the log; the rest of the file stays.
// A file that cannot be written (read-only, locked by another process, in a directory that takes no
// new files) is still read, and the run goes on with those values unsaved; where nothing can be read
// at all the store runs in memory only. Either is said once. Without Open() the store is in memory
// only: tests and throwaway runs need no file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SettingKind { Int, Float, String };

class SettingsStore {
public:
	// A stored string longer than this is no setting but damage or an edit: the row is dropped when
	// the file is read, so no reader ever copies a huge value (settings are names and flags).
	static constexpr int kMaxStringBytes = 1 << 20;

	static int			GetInt(std::string_view key, int defaultValue = 0);
	static float		GetFloat(std::string_view key, float defaultValue = 0.0f);
	static std::string	GetString(std::string_view key, std::string_view defaultValue = {});

	// Setting a key that holds another type replaces it with the new type.
	static void			SetInt(std::string_view key, int value);
	static void			SetFloat(std::string_view key, float value);
	static void			SetString(std::string_view key, std::string_view value);

	static bool			HasKey(std::string_view key);
	static bool			HasKey(std::string_view key, SettingKind kind);
	static void			DeleteKey(std::string_view key);
	// Forgets every key and empties the file at once (with any other pending change).
	static void			DeleteAll();

	// Writes the changes made since the last save to the file in one transaction. True when the
	// file holds every value now (also when nothing changed or there is no file); false when the
	// write failed, in which case the changes stay pending for the next save.
	static bool			Save();
	static bool			HasUnsavedChanges();
	// Called after every save that wrote to the file (DeleteAll's too). Where the file itself lives
	// in memory (the browser's file system), the hook copies it to lasting storage; none by default.
	static void			SetWrittenHook(void (*hook)());

	// The run's store: opens (or creates) `settings.db` in the data directory, loads every value and
	// makes it the store; a store open before is saved and closed first. False when the store keeps
	// its values in memory only (read from a file it cannot write, or with no file at all).
	static bool			Open(const std::filesystem::path &dataDir);
	// The same for one named database file.
	static bool			OpenFile(const std::filesystem::path &file);
	// A store with no file behind it (headless runs and tests); a store open before is saved and closed.
	static void			OpenInMemory();
	// Saves and closes the file; the values stay in memory.
	static void			Close();
	static bool			HasFile();
	static const std::filesystem::path &FilePath();	// empty without a file

	static std::vector<std::string> Keys();			// sorted
	static int			Count();

	// Tests: forget every value and pending change and close the file without saving.
	static void			Reset();
};

inline constexpr const char *kSettingsFileName = "settings.db";

// Where the application stores what it keeps, named by the application: `overrideDir` (a command
// line's choice) when not empty, else the environment's `dirVariable`, else $XDG_DATA_HOME/<appName>
// (an absolute XDG_DATA_HOME only), else ~/.local/share/<appName>.
std::filesystem::path	ResolveDataDir(const std::string &overrideDir, std::string_view appName, const char *dirVariable);
// Where the application keeps what it can make again (a cache): $XDG_CACHE_HOME/<appName> (an
// absolute XDG_CACHE_HOME only), else ~/.cache/<appName>.
std::filesystem::path	ResolveCacheDir(std::string_view appName);

} // namespace engine
