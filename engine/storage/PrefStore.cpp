#include "engine/storage/PrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"

namespace Engine {
namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Bind(int index, const std::string& text) {
        return stmt && sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
                           SQLITE_OK;
    }
};

// An SQLite file URI: the characters a URI gives a meaning are escaped.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c != '%' && c != '?' && c != '#') {
            uri += c;
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
        uri += escaped;
    }
    return uri;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path directory)
    : directory_(std::move(directory)), file_(directory_ / kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    const OpenResult result = OpenAndCheck();
    ready_ = result == OpenResult::Ok;
    switch (result) {
        case OpenResult::Ok: break;
        case OpenResult::NotADatabase: MoveAsideAndRecreate(db_ ? sqlite3_errmsg(db_) : "not a database"); break;
        case OpenResult::Unavailable:
            Log::Error("Preference store " + file_.string() + " cannot be opened for writing (" +
                       (db_ ? sqlite3_errmsg(db_) : "cannot open") + "); saves stay in memory and are retried");
            break;
    }
}

PrefStore::~PrefStore() { CloseConnection(); }

void PrefStore::CloseConnection() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (copyDirectory_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(copyDirectory_, ignored);
    copyDirectory_.clear();
}

bool PrefStore::Open() {
    ReadAhead::Note(file_);
    CloseConnection();
    isReadOnly_ = false;
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 1000);
    return true;
}

// Opens the file and proves it is a usable store: a file that is not a
// database only fails at its first real read. A store we may not write (a
// read-only or full disk) is not broken and is left where it is.
PrefStore::OpenResult PrefStore::OpenAndCheck() {
    if (!Open()) return OpenResult::Unavailable;
    const bool ready = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
                       // A short log keeps each commit's flush small.
                       Exec("PRAGMA wal_autocheckpoint=64") &&
                       Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    if (!ready) return Classify(sqlite3_errcode(db_));
    Statement check(db_, "PRAGMA quick_check");
    if (!check.stmt || sqlite3_step(check.stmt) != SQLITE_ROW) return Classify(sqlite3_errcode(db_));
    const unsigned char* verdict = sqlite3_column_text(check.stmt, 0);
    const bool ok = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
    return ok ? OpenResult::Ok : OpenResult::NotADatabase;
}

// A store we may not write must still be read: a record that looked missing
// would start the game over a new one, which a later retried write would put
// over the saved one. Reading a WAL store needs its shared-memory file, which
// a read-only or full directory may not let us make; with no log left to
// replay (a failed open may leave an empty one), the main file alone holds
// every commit.
void PrefStore::OpenForReading() {
    CloseConnection();
    isReadOnly_ = true;
    std::error_code ec;
    const auto logSize = std::filesystem::file_size(file_.string() + "-wal", ec);
    const bool hasLog = !ec && logSize > 0;
    const std::string uri = FileUri(file_) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK && CanRead())
        return;
    // A log left without its shared-memory file (a kill between the two)
    // cannot be read where we may not make that file: read a private copy.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
    if (hasLog && OpenCopyForReading(reason)) return;
    CloseConnection();
    isUnreadable_ = std::filesystem::exists(file_, ec);
    if (isUnreadable_)
        Log::Error("Preference store " + file_.string() + " cannot be read as it is (" + reason +
                   "); this run will not write over it, so nothing saved in it is lost");
}

bool PrefStore::CanRead() {
    Statement probe(db_, "SELECT count(*) FROM sqlite_master");
    return probe.stmt && sqlite3_step(probe.stmt) == SQLITE_ROW;
}

// The store and its log copied to a folder of our own, where SQLite may make
// what it needs and replay the log; the original files are not touched.
bool PrefStore::OpenCopyForReading(const std::string& reason) {
    CloseConnection();
    static int copies = 0;
    std::error_code ec;
    const auto copy = std::filesystem::temp_directory_path(ec) /
                      ("ringtoss-store-copy-" + std::to_string(::getpid()) + "-" + std::to_string(++copies));
    copyDirectory_ = copy;
    bool copied = !ec && std::filesystem::create_directories(copy, ec);
    for (const char* suffix : {"", "-wal"})
        copied = copied && std::filesystem::copy_file(file_.string() + suffix, copy.string() + "/" + kFileName + suffix, ec);
    const std::string copyFile = (copy / kFileName).string();
    if (copied && sqlite3_open_v2(copyFile.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK && CanRead()) {
        Log::Error("Preference store " + file_.string() + " cannot be read in place (" + reason +
                   "); read from a copy of it, and saves go to it once it can be written");
        return true;
    }
    CloseConnection();
    return false;
}

PrefStore::OpenResult PrefStore::Classify(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::NotADatabase : OpenResult::Unavailable;
}

// A broken store is never deleted: the player's data may still be saved by hand.
void PrefStore::MoveAsideAndRecreate(const std::string& reason) {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(file_, ec);
    if (exists) {
        // Never replace an earlier broken store moved aside in the same second.
        auto aside = directory_ / (std::string(kFileName) + ".broken-" + TimeStamp());
        for (int n = 2; std::filesystem::exists(aside, ec); ++n)
            aside = directory_ / (std::string(kFileName) + ".broken-" + TimeStamp() + "-" + std::to_string(n));
        std::filesystem::rename(file_, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::rename(file_.string() + suffix, aside.string() + suffix, ignored);
        }
        if (ec) {
            Log::Error("Preference store " + file_.string() + " is unusable (" + reason +
                       ") and could not be moved aside: " + ec.message() + "; using memory only");
            return;
        }
        Log::Error("Preference store " + file_.string() + " is unusable (" + reason + "); moved it to " +
                   aside.string() + " and started a new store");
    }
    ready_ = OpenAndCheck() == OpenResult::Ok;
    if (!ready_)
        Log::Error("Preference store " + file_.string() + " cannot be created; saves stay in memory and are retried");
}

bool PrefStore::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::string> PrefStore::Read(const std::string& key) {
    if (!ready_ && !isReadOnly_) OpenForReading();
    if (!db_) return std::nullopt;
    Statement select(db_, "SELECT value FROM prefs WHERE key = ?1");
    if (!select.Bind(1, key)) return std::nullopt;
    if (sqlite3_step(select.stmt) != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.stmt, 0)));
}

bool PrefStore::Write(const std::string& key, const std::optional<std::string>& value) {
    if (isUnreadable_) return false;
    if (!ready_) ready_ = OpenAndCheck() == OpenResult::Ok;
    if (!ready_) return false;
    Statement write(db_, value ? "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"
                               : "DELETE FROM prefs WHERE key = ?1");
    if (!write.Bind(1, key) || (value && !write.Bind(2, *value))) return false;
    return sqlite3_step(write.stmt) == SQLITE_DONE;
}

// Writes that failed earlier go first, so the file catches up with memory.
bool PrefStore::FlushPending() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!Write(it->first, it->second)) return false;
        it = pending_.erase(it);
    }
    return true;
}

bool PrefStore::Committed() const {
    if (OnCommitted) OnCommitted(file_);
    return true;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.value_or(defaultValue);
    return Read(key).value_or(defaultValue);
}

bool PrefStore::HasKey(const std::string& key) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.has_value();
    return Read(key).has_value();
}

bool PrefStore::SetString(const std::string& key, const std::string& value) {
    pending_[key] = value;
    if (FlushPending()) return Committed();
    Log::Error("Preference store " + file_.string() + ": could not write \"" + key + "\" (" +
               (db_ ? sqlite3_errmsg(db_) : "not open") + "); kept in memory, will retry");
    return false;
}

bool PrefStore::DeleteKey(const std::string& key) {
    pending_[key] = std::nullopt;
    if (FlushPending()) return Committed();
    Log::Error("Preference store " + file_.string() + ": could not delete \"" + key + "\"; will retry");
    return false;
}

namespace {
PrefStore* gStore = nullptr;
}

void Prefs::Use(PrefStore* store) { gStore = store; }
PrefStore* Prefs::Store() { return gStore; }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return gStore ? gStore->GetString(key, defaultValue) : defaultValue;
}
bool Prefs::SetString(const std::string& key, const std::string& value) {
    if (!gStore) {
        Log::Error("No preference store is open; \"" + key + "\" was not saved");
        return false;
    }
    return gStore->SetString(key, value);
}
bool Prefs::HasKey(const std::string& key) { return gStore && gStore->HasKey(key); }
bool Prefs::DeleteKey(const std::string& key) { return gStore && gStore->DeleteKey(key); }

}  // namespace Engine
