#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace Engine {

// The key-value preference store: strings in an SQLite file. Every SetString
// is a committed transaction when it returns, so a kill or a power cut after a
// save never loses it.
class PrefStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    explicit PrefStore(std::filesystem::path directory);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // False (and an error logged) when the write could not be made durable; the
    // value is kept in memory and the next write tries again.
    bool SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    bool DeleteKey(const std::string& key);

    const std::filesystem::path& FilePath() const { return file_; }
    bool IsOpen() const { return db_ != nullptr; }

    // Called with the file after every write or delete that reached it. A
    // browser keeps the file in memory and copies it to lasting storage here;
    // the desktop leaves it unset, as its committed transaction is already on disk.
    static inline std::function<void(const std::filesystem::path& file)> OnCommitted;

private:
    enum class OpenResult { Ok, NotADatabase, Unavailable };
    bool Open();
    OpenResult OpenAndCheck();
    void OpenForReading();
    bool CanRead();
    bool OpenCopyForReading(const std::string& reason);
    void CloseConnection();
    static OpenResult Classify(int code);
    void MoveAsideAndRecreate(const std::string& reason);
    bool Exec(const char* sql);
    bool Write(const std::string& key, const std::optional<std::string>& value);
    bool FlushPending();
    bool Committed() const;  // tells OnCommitted; true
    std::optional<std::string> Read(const std::string& key);

    std::filesystem::path directory_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool ready_ = false;  // open for writing with the table in place
    bool isReadOnly_ = false;  // db_ is the reading connection of a store we may not write
    // A store that could not be read as it is: this run never writes over it,
    // as what it loaded may not be what the store holds.
    bool isUnreadable_ = false;
    std::filesystem::path copyDirectory_;  // a private copy read in its place, removed on close
    // Writes that failed: they win over the file until a write succeeds.
    std::map<std::string, std::optional<std::string>> pending_;
};

// The app's store, reached from anywhere on the main thread.
class Prefs {
public:
    static void Use(PrefStore* store);  // the runtime (or a test) sets it
    static PrefStore* Store();
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
};

}  // namespace Engine
