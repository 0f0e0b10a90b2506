#pragma once
// SettingsFile: reads and writes a settings.db file behind the store's back, the way a test checks
// what really reached the disk or prepares a damaged file. Header only; link engine_store (SQLite).

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace testkit {

class SettingsFile {
public:
	explicit			SettingsFile(const std::filesystem::path &file) {
							if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
								throw std::runtime_error("cannot open " + file.string());
							}
							sqlite3_busy_timeout(db, 2000);
						}
						~SettingsFile() { sqlite3_close(db); }
						SettingsFile(const SettingsFile &) = delete;
	SettingsFile &		operator=(const SettingsFile &) = delete;

	// Runs statements; throws with SQLite's message when they fail.
	void				Exec(const std::string &sql) {
							char *err = nullptr;
							if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
								std::string message = err ? err : "?";
								sqlite3_free(err);
								throw std::runtime_error(message + " in: " + sql);
							}
						}

	// key -> "kind:value" as the file holds it, e.g. "int:7", "float:5.5", "string:True".
	std::map<std::string, std::string> Rows() {
							std::map<std::string, std::string> rows;
							sqlite3_stmt *q = nullptr;
							if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) {
								throw std::runtime_error(sqlite3_errmsg(db));
							}
							while (sqlite3_step(q) == SQLITE_ROW) {
								auto text = [q](int c) {
									const unsigned char *t = sqlite3_column_text(q, c);
									return t ? std::string(reinterpret_cast<const char *>(t)) : std::string("NULL");
								};
								rows[text(0)] = text(1) + ":" + text(2);
							}
							sqlite3_finalize(q);
							return rows;
						}
	std::optional<std::string> Row(const std::string &key) {
							auto rows = Rows();
							auto it = rows.find(key);
							return it == rows.end() ? std::nullopt : std::optional<std::string>(it->second);
						}

	sqlite3 *			Handle() { return db; }

	static std::string	ReadBytes(const std::filesystem::path &file) {
							std::ifstream in(file, std::ios::binary);
							return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
						}
	static void			WriteBytes(const std::filesystem::path &file, const std::string &bytes) {
							std::ofstream out(file, std::ios::binary | std::ios::trunc);
							out << bytes;
						}

private:
	sqlite3 *			db = nullptr;
};

// ReadOnlyFile: makes a file unwritable for this process while it lives: read-only permissions, and
// for a user whom permissions do not stop (root) the file system's immutable flag.
class ReadOnlyFile {
public:
	explicit			ReadOnlyFile(const std::filesystem::path &f) : file(f) {
							chmod(file.c_str(), 0444);
							made = geteuid() != 0 || SetImmutable(true);
						}
						~ReadOnlyFile() {
							if (geteuid() == 0) {
								SetImmutable(false);
							}
							chmod(file.c_str(), 0644);
						}
						ReadOnlyFile(const ReadOnlyFile &) = delete;
	ReadOnlyFile &		operator=(const ReadOnlyFile &) = delete;

	bool				Made() const { return made; }

private:
	bool				SetImmutable(bool on) {
							const int fd = open(file.c_str(), O_RDONLY);
							int flags = 0;
							bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
							flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
							ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
							if (fd >= 0) {
								close(fd);
							}
							return ok;
						}

	std::filesystem::path file;
	bool				made = false;
};

} // namespace testkit
