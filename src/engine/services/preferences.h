#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

/// The saved preferences: read from memory, written to `preferences.db` in the save folder at each commit.
class PreferencesStore {
public:
    /// Loads the store from the save folder, creating the folder and the file as needed. A file that is
    /// not a usable store is moved aside and the store starts empty; a file that cannot be written is still
    /// read.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& saveFolder);

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(std::string_view key) const;
    // A value stored with another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last commit in one transaction, without waiting for the disk.
    /// When writing fails the changes stay pending for the next commit.
    void Commit();
    /// Commits, then waits until everything written is safely on the disk.
    void Flush();

    const std::filesystem::path& Path() const { return _path; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    struct Database;

    explicit PreferencesStore(std::filesystem::path path);
    void Load();
    void StartAfresh(std::string_view cause);
    void ReadWithoutWriting();
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;
    bool HasPendingChanges() const { return _clearPending || !_changedKeys.empty(); }
    void WriteChanges();
    void ReportWriteFailure(std::string_view cause);
    void ReportWriteSuccess();

    std::filesystem::path _path;
    Values _values;
    std::set<std::string, std::less<>> _changedKeys;  ///< Set or deleted since the last commit.
    bool _clearPending = false;                       ///< DeleteAll since the last commit.
    bool _writeFailing = false;
    std::unique_ptr<Database> _database;  ///< Absent while the file cannot be opened for writing.
};

/// The running game's preferences store, for everyone to read and change; the engine opens and closes it.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static void Open(const std::filesystem::path& saveFolder);
    static void Commit();
    static void Flush();
    static void Close();

private:
    static PreferencesStore& Store();
};
