/*
 * Serves preferences from a map in memory and writes the changes to an SQLite file in batches.
 * Opening reads the whole table into the map; setters and deletions touch only the map and note
 * which keys changed, and a commit replays those keys in one transaction. A failed commit drops
 * the connection but keeps the changes, and the next one opens the file anew. Flushing adds a
 * checkpoint, which brings earlier commits to the disk. The static functions at the end forward to
 * one process-wide store, which must be open before a value is read or set.
 */
#include "engine/services/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "preferences.db";

/// A failed SQLite call, with what SQLite said about it.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const char* message) : std::runtime_error(message), _code(code) {}

    /// Not a database, damaged, or holding a schema the store cannot use; as opposed to a file that
    /// cannot be touched just now (permissions, locks, a full disk).
    bool MeansUnusableFile() const {
        // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is
        // 779, or 3 * 256 + 11, and the mask leaves 11, SQLITE_CORRUPT.
        const int primary = _code & 0xff;
        // SQLITE_ERROR belongs here because preparing a statement reports a missing column or a
        // missing unique key with it.
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
    }

private:
    int _code;
};

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

void Check(sqlite3* db, int result) {
    // A step ends in ROW or DONE when it succeeds, so those two pass along with OK.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SqliteError(result, sqlite3_errmsg(db));
}

Connection OpenConnection(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is owned before the
    // result is checked; the throw would leak it otherwise. Without one, the message comes from
    // the code alone.
    Connection connection(db);
    if (result != SQLITE_OK) throw SqliteError(result, db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
    return connection;
}

void Execute(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    Statement owned(statement);
    Check(db, result);
    return owned;
}

/// Runs a statement that returns no rows, and leaves it ready for new bindings.
void Run(sqlite3_stmt* statement) {
    sqlite3* db = sqlite3_db_handle(statement);
    Check(db, sqlite3_step(statement));
    // A statement that was stepped but not reset refuses new bindings, and one upsert serves many
    // keys in a commit. A failed step throws before this reset; Commit then discards the statement
    // with its connection.
    Check(db, sqlite3_reset(statement));
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    Check(sqlite3_db_handle(statement), sqlite3_bind_int64(statement, index, value));
}
void Bind(sqlite3_stmt* statement, int index, double value) {
    Check(sqlite3_db_handle(statement), sqlite3_bind_double(statement, index, value));
}
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so the string must outlive
    // the run. WriteChanges passes strings that stay in `_changedKeys` and `_values` throughout.
    Check(sqlite3_db_handle(statement),
          sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its size. Passing it keeps zero bytes inside the string.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

/// A URI that reads the file as it stands, without locks or side files. A read-only file in WAL mode
/// cannot be opened otherwise when its shared-memory file is missing and cannot be created.
std::string ImmutableUri(const fs::path& file) {
    std::error_code unknown;
    const auto absolute = fs::absolute(file, unknown);
    std::string uri = "file:";
    for (const char c : (absolute.empty() ? file : absolute).string()) {
        // These three characters have a meaning of their own in a URI, so a folder named "50%" is
        // written "50%25".
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

// SQLite reads nothing from the file while opening it, so a file that is no database is first
// noticed by this query.
bool HasTable(sqlite3* db) {
    const auto find =
        Prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'");
    const int result = sqlite3_step(find.get());
    Check(db, result);
    return result == SQLITE_ROW;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// The status of a link itself is asked for, so a link to nothing also counts as taken and is not
// replaced by a rename.
bool Taken(const fs::path& path) {
    std::error_code unknown;  // A name whose state is unknown counts as taken.
    return fs::symlink_status(path, unknown).type() != fs::file_type::not_found;
}

/// Moves the file and its SQLite side files to the first `<file>.damaged-N` whose names are all free.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
    // The empty suffix stands for the main file. SQLite finds the side files by name, so all three
    // must get the same number: if only "preferences.db.damaged-1-wal" exists, the whole set goes
    // to "damaged-2".
    constexpr std::array<std::string_view, 3> kSideSuffixes{"", "-wal", "-shm"};
    for (int number = 1; number <= 10000; ++number) {
        auto target = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (std::ranges::any_of(kSideSuffixes,
                                [&](auto suffix) { return Taken(WithSuffix(target, suffix)); }))
            continue;
        // Side files are often absent and are then passed over. The first rename that fails ends
        // the loop, and the caller learns of it through `error`, which must come in clear.
        for (const auto suffix : kSideSuffixes) {
            const auto source = WithSuffix(file, suffix);
            if (Taken(source)) fs::rename(source, WithSuffix(target, suffix), error);
            if (error) break;
        }
        return target;
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

}  // namespace

/// A connection open for writing, with the statements that write.
struct PreferencesStore::Database {
    /// Opens the file for writing, in WAL mode and with the table in place; reads its values if asked.
    Database(const fs::path& file, Values* values);
    static Values ReadAll(sqlite3* db);

    // Declared first and so destroyed last: the statements are finalized before the connection
    // closes, which lets the close take effect, and roll back an open transaction, at once.
    Connection connection;
    Statement upsert;
    Statement erase;
    Statement eraseAll;

private:
    void PrepareWrites();
};

PreferencesStore::Database::Database(const fs::path& file, Values* values)
    : connection(OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    sqlite3* db = connection.get();
    // SQLite may open a write-protected file read-only although writing was asked for, and report
    // success. This code does not count as unusable, so Load goes on to read the file without
    // writing.
    if (sqlite3_db_readonly(db, "main") == 1) throw SqliteError(SQLITE_READONLY, "the file is read-only");
    // Until the file proves usable nothing may change it or its log, which closing would otherwise
    // checkpoint.
    Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    const bool hasTable = HasTable(db);
    if (hasTable) {
        // Commit reopens the file with null here, because the map may by then hold changes newer
        // than the file.
        if (values) *values = ReadAll(db);
        PrepareWrites();
    }
    // A commit then appends to the log without a sync; the disk syncs at checkpoints.
    Execute(db, "PRAGMA journal_mode = WAL");
    // WAL mode is recorded in the file, but this setting belongs to the connection and has to be
    // made at each open.
    Execute(db, "PRAGMA synchronous = NORMAL");
    if (!hasTable) {
        // The value column has no type on purpose of keeping each value as it was bound, since
        // ReadAll tells the types apart by storage class. In a NUMERIC column the text "12" would
        // come back as an integer, and GetString would return its default.
        Execute(db, "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        // The statements cannot be prepared before the table exists, so a new file gets them only
        // now.
        PrepareWrites();
    }
    // The file has proved usable, so closing may again move the log into it.
    Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

void PreferencesStore::Database::PrepareWrites() {
    // Preparing these also checks that the table has the columns and the unique key the store needs.
    sqlite3* db = connection.get();
    upsert = Prepare(db,
                     "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    erase = Prepare(db, "DELETE FROM preferences WHERE key = ?1");
    eraseAll = Prepare(db, "DELETE FROM preferences");
}

PreferencesStore::Values PreferencesStore::Database::ReadAll(sqlite3* db) {
    Values values;
    const auto select = Prepare(db, "SELECT key, value FROM preferences");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        // SQLite allows nulls in a TEXT primary key; such a row has no name to be found by.
        if (sqlite3_column_type(select.get(), 0) == SQLITE_NULL) continue;
        auto key = ColumnText(select.get(), 0);
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: values.emplace(std::move(key), sqlite3_column_int64(select.get(), 1)); break;
            case SQLITE_FLOAT: values.emplace(std::move(key), sqlite3_column_double(select.get(), 1)); break;
            case SQLITE_TEXT: values.emplace(std::move(key), ColumnText(select.get(), 1)); break;
            default: break;  // Blobs and nulls are nothing the store writes; they read as absent.
        }
    }
    // An error ends the loop just as the last row does. Throwing here keeps a half-read map from
    // reaching the caller.
    Check(db, result);
    return values;
}

PreferencesStore::PreferencesStore(fs::path path) : _path(std::move(path)) {}

PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const fs::path& saveFolder) {
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(saveFolder / kFileName));
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (error) {
        Log::Error("cannot create the save folder {}: {}", saveFolder.string(), error.message());
        // The store still works from memory. The failure is already logged, so the flag keeps the
        // commits from logging it again, though each one with changes still tries to open the
        // file.
        store->_writeFailing = true;
        return store;
    }
    store->Load();
    return store;
}

void PreferencesStore::Load() {
    try {
        _database = std::make_unique<Database>(_path, &_values);
    } catch (const SqliteError& error) {
        // Only a file that can never serve as the store is moved away; one that is merely locked
        // or write-protected stays where it is and is read if possible.
        if (error.MeansUnusableFile())
            StartAfresh(error.what());
        else
            ReadWithoutWriting();
    }
}

void PreferencesStore::StartAfresh(std::string_view cause) {
    // The constructor may have filled the map before a later check, such as the one for the unique
    // key, threw.
    _values.clear();
    std::error_code error;
    const auto movedTo = MoveAside(_path, error);
    if (error) {
        // Left in place, the file makes every write fail too, so it is never overwritten.
        Log::Error("cannot read preferences from {} ({}), nor move it aside: {}", _path.string(), cause,
                   error.message());
        _writeFailing = true;
        return;
    }
    Log::Error("cannot read preferences from {} ({}); moved it to {} and starting afresh", _path.string(),
               cause, movedTo.string());
    try {
        // Null, because a new file has no values to read. If this fails too, the store runs from
        // memory and the next commit with changes tries again.
        _database = std::make_unique<Database>(_path, nullptr);
    } catch (const SqliteError& failure) {
        ReportWriteFailure(failure.what());
    }
}

void PreferencesStore::ReadWithoutWriting() {
    // No file simply means that nothing has been saved yet, which is not worth an error.
    if (!Taken(_path)) return;
    try {
        // This connection lives only for the reading. `_database` stays null, so a later commit
        // tries to open the file for writing.
        const auto connection = OpenConnection(ImmutableUri(_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        _values = Database::ReadAll(connection.get());
    } catch (const SqliteError& error) {
        Log::Error("cannot read preferences from {}: {}; starting with none", _path.string(), error.what());
    }
}

// Null means either no such key or a value of another type; the getters answer both with the
// default. The pointer leads into the map and must not be kept across a change to that key.
template <typename T>
const T* PreferencesStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool PreferencesStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find<std::int64_t>(key);
    // An integer outside the range of int reads as the default instead of wrapping: 4294967301
    // would otherwise become 5.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*value);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<double>(key);
    if (!value) return defaultValue;
    // Narrowing a double beyond the float range is undefined; such a value reads as infinity.
    constexpr auto kLargest = std::numeric_limits<float>::max();
    constexpr auto kInfinity = std::numeric_limits<float>::infinity();
    if (std::abs(*value) > kLargest) return *value > 0 ? kInfinity : -kInfinity;
    return static_cast<float>(*value);
}

std::string PreferencesStore::GetString(std::string_view key, std::string defaultValue) const {
    if (const auto* value = Find<std::string>(key)) return *value;
    return defaultValue;
}

void PreferencesStore::SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

// A double holds any float exactly, so GetFloat narrows it back to the same number.
void PreferencesStore::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Setting an equal value records no change and so causes no write. The type is part of the
// comparison: the integer 1 replaced by the float 1 is a change.
void PreferencesStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end())
        _values.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    _changedKeys.emplace(key);
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    // The key is noted even if it was set after the last commit and never reached the file; the
    // DELETE then matches no row.
    _changedKeys.emplace(key);
}

void PreferencesStore::DeleteAll() {
    _values.clear();
    // Emptying the table covers the earlier changes. Keys set from here on are noted again: after
    // setting "a", DeleteAll and setting "b", the commit empties the table and writes only "b".
    _changedKeys.clear();
    _clearPending = true;
}

void PreferencesStore::Commit() {
    if (!HasPendingChanges()) return;
    try {
        if (!_database) _database = std::make_unique<Database>(_path, nullptr);
        WriteChanges();
    } catch (const SqliteError& error) {
        // Closing the connection rolls back whatever the transaction had written; the next commit opens anew.
        _database.reset();
        ReportWriteFailure(error.what());
        return;
    }
    // Reached only once COMMIT has succeeded; clearing any earlier would lose the changes of a
    // failed write.
    _changedKeys.clear();
    _clearPending = false;
    ReportWriteSuccess();
}

void PreferencesStore::WriteChanges() {
    sqlite3* db = _database->connection.get();
    // IMMEDIATE takes the write lock at the start, so a file locked by another connection fails
    // here, before any row is touched.
    Execute(db, "BEGIN IMMEDIATE");
    // This must come before the keys, or it would erase the values written for them.
    if (_clearPending) Run(_database->eraseAll.get());
    for (const auto& key : _changedKeys) {
        const auto found = _values.find(key);
        // A changed key that is no longer in the map was deleted. Both statements take the key as
        // parameter 1, and only the upsert has a second one.
        auto* statement = found == _values.end() ? _database->erase.get() : _database->upsert.get();
        Bind(statement, 1, key);
        if (found != _values.end())
            std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
        Run(statement);
    }
    Execute(db, "COMMIT");
}

void PreferencesStore::Flush() {
    Commit();
    // With nothing pending the checkpoint still runs, since earlier commits may be in the log
    // alone. After a failed commit there is nothing to bring to the disk.
    if (!_database || HasPendingChanges()) return;
    sqlite3* db = _database->connection.get();
    // Commits reach the disk at a checkpoint; this one syncs, waits for the end, and empties the log.
    const int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // A failed checkpoint does not make the changes pending again: they are committed and stay in
    // the log.
    if (result == SQLITE_OK)
        ReportWriteSuccess();
    else
        ReportWriteFailure(sqlite3_errmsg(db));
}

void PreferencesStore::ReportWriteFailure(std::string_view cause) {
    // Only the first failure in a row is logged: two failed commits and then a good one give one
    // error and one notice of recovery.
    if (!_writeFailing)
        Log::Error("cannot save preferences to {}: {}; trying again at each commit", _path.string(), cause);
    _writeFailing = true;
}

void PreferencesStore::ReportWriteSuccess() {
    if (_writeFailing) Log::Info("saving preferences to {} works again", _path.string());
    _writeFailing = false;
}

namespace {
std::unique_ptr<PreferencesStore>& OpenStore() {
    static Static<std::unique_ptr<PreferencesStore>> store;
    return *store;
}
}  // namespace

PreferencesStore& Preferences::Store() {
    if (!OpenStore()) throw std::logic_error("the preferences are used before the engine opened them");
    return *OpenStore();
}

bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}
void Preferences::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }

void Preferences::Open(const std::filesystem::path& saveFolder) {
    // A store that is already open is replaced without a commit, so its changes must be committed
    // beforehand.
    OpenStore() = PreferencesStore::Open(saveFolder);
}

void Preferences::Commit() {
    // Unlike the getters and setters, this does nothing without an open store, and so do Flush and
    // Close.
    if (OpenStore()) OpenStore()->Commit();
}

void Preferences::Flush() {
    if (OpenStore()) OpenStore()->Flush();
}

void Preferences::Close() {
    // The store's destructor does not write pending changes, so they must be flushed before the
    // reset.
    Flush();
    OpenStore().reset();
}
