/*
 * Tests a preferences store that holds changes in memory until Commit writes them to an SQLite
 * file, and the lock that gives a save folder one holder. The fixture provides a fresh folder for
 * each test. A typical test changes values through one store, then checks them through a reopened
 * store, a raw SQLite connection or the bytes on disk. The captured log counts as a result as
 * well, because damaged files and failed writes are reported there while the store goes on
 * working.
 */
#include "engine/services/preferences.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/base/log.h"
#include "engine/services/save_folder_lock.h"
#include "support/child_process.h"

namespace fs = std::filesystem;

namespace {

/// A save folder of each test's own, removed afterwards.
class SaveFolderTest : public testing::Test {
protected:
    // Process ids are reused, so a folder of the same name may be left from an earlier run that
    // did not get to clean up.
    SaveFolderTest() { fs::remove_all(root); }
    ~SaveFolderTest() override {
        std::error_code ignored;
        // The read-only test takes away write permission on the folder, without which its files
        // cannot be deleted. Errors are ignored because the folder may not exist and a destructor
        // must not throw.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    fs::path File() const { return folder / "preferences.db"; }

    // Has to be declared before folder, whose initialiser uses it. The process id and the test
    // name keep apart tests that run at the same time.
    const fs::path root = fs::temp_directory_path() /
                          fmt::format("stillwater-preferences-{}-{}", getpid(),
                                      testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path folder = root / "save";
    LogCapture log;
};

using PreferencesStoreTest = SaveFolderTest;
using SaveFolderLockTest = SaveFolderTest;

/// A connection of the test's own to a database file, beside the store's.
class RawDatabase {
public:
    // sqlite3_open creates a file that does not exist yet, which lets a test prepare a database
    // before a store sees it.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~RawDatabase() { sqlite3_close(_db); }

    void Execute(const char* sql) {
        EXPECT_EQ(sqlite3_exec(_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    /// The first column of the first row as text; empty when there is no row.
    std::string Query(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
        std::string result;
        // The column text is null for an SQL NULL, which leaves the result empty. It belongs to
        // the statement, so it is copied before the statement is finalised.
        if (sqlite3_step(statement) == SQLITE_ROW)
            if (const auto* text = sqlite3_column_text(statement, 0))
                result = reinterpret_cast<const char*>(text);
        // A statement left open would make sqlite3_close fail with SQLITE_BUSY and keep the
        // connection open.
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* _db = nullptr;
};

// Extends the file name itself, where operator/ would add a path component: "preferences.db" with
// "-wal" becomes "preferences.db-wal", the name SQLite gives its log.
fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Runs the check in a child process where file permissions apply: one that has given up root, if need be.
void ExpectWithoutRoot(const std::function<void()>& check) {
    // Root is not held back by permission bits, and giving up root cannot be undone, so this
    // happens in a child and later tests keep their rights. Groups are dropped first and the user
    // id last, because after setuid the process may no longer change its groups. If a step fails,
    // the child exits with 2 and the expectation below fails.
    const int status = StatusOfChild([&] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        check();
    });
    EXPECT_EQ(status, 0) << "the check failed in the child process, see above";
}

TEST_F(PreferencesStoreTest, KeepsEveryTypeAcrossReopening) {
    // Serves as both key and value. If it were pasted into a statement unescaped, its quote would
    // end the literal and the rest would run as SQL.
    const std::string injection = "x'); DROP TABLE preferences; --";
    {
        auto store = PreferencesStore::Open(folder);
        store->SetInt("largest", INT_MAX);
        store->SetInt("smallest", INT_MIN);
        store->SetFloat("volume", 0.1f);
        store->SetString("name", "Ёжик «ÿ»");
        store->SetString("empty", "");
        store->SetString(injection, injection);
        store->SetInt("replaced", 1);
        store->Commit();
        // The row exists by now, so the second commit has to replace it rather than insert it.
        store->SetInt("replaced", 2);
        store->Commit();
    }
    auto store = PreferencesStore::Open(folder);
    EXPECT_EQ(store->GetInt("largest"), INT_MAX);
    EXPECT_EQ(store->GetInt("smallest"), INT_MIN);
    // The exact comparison holds because SQLite stores a REAL as a double, and a float survives
    // the way to double and back unchanged.
    EXPECT_EQ(store->GetFloat("volume"), 0.1f);
    EXPECT_EQ(store->GetString("name"), "Ёжик «ÿ»");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString(injection), injection);
    EXPECT_EQ(store->GetInt("replaced"), 2);
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_TRUE(log.Lines().empty());

    RawDatabase raw(File());
    EXPECT_EQ(raw.Query("SELECT group_concat(name) FROM sqlite_schema WHERE type = 'table'"), "preferences");
    // Sorted by key the rows are largest, name, volume, which gives the order integer, text, real.
    EXPECT_EQ(raw.Query("SELECT group_concat(type) FROM (SELECT typeof(value) AS type FROM preferences"
                        " WHERE key IN ('largest', 'volume', 'name') ORDER BY key)"),
              "integer,text,real");
}

TEST_F(PreferencesStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    // The same 12 is stored as an int, a float and a text, and no getter converts between them.
    // The key "huge" is simply missing in the first call and becomes an integer that is too large
    // in the second.
    const auto expectDefaults = [](const PreferencesStore& store) {
        for (const auto* key : {"float", "text", "huge", "missing"})
            EXPECT_EQ(store.GetInt(key, -1), -1) << key;
        for (const auto* key : {"int", "text", "missing"}) EXPECT_EQ(store.GetFloat(key, -1), -1) << key;
        for (const auto* key : {"int", "float", "missing"}) EXPECT_EQ(store.GetString(key, "-"), "-") << key;
    };
    {
        auto store = PreferencesStore::Open(folder);
        store->SetInt("int", 12);
        store->SetFloat("float", 12);
        store->SetString("text", "12");
        expectDefaults(*store);
        store->Commit();
    }
    // 1 << 40 is a valid SQLite integer but does not fit an int. Cutting it to its low 32 bits
    // would give 0, not the expected default of -1.
    RawDatabase(File()).Execute("INSERT INTO preferences VALUES('huge', 1 << 40)");
    expectDefaults(*PreferencesStore::Open(folder));
}

TEST_F(PreferencesStoreTest, CommitWritesAllChangesInOneTransaction) {
    auto store = PreferencesStore::Open(folder);
    for (int i = 0; i < 200; ++i) store->SetInt(fmt::format("key {}", i), i);
    RawDatabase raw(File());
    // A second connection sees only what was committed, so 0 rows show that the 200 values are
    // still held back.
    EXPECT_EQ(raw.Query("SELECT count(*) FROM preferences"), "0");
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");

    const auto wal = WithSuffix(File(), "-wal");
    // The log may already hold pages from creating the table, so only its growth during the commit
    // is measured.
    const auto walSizeBefore = fs::file_size(wal);
    store->Commit();
    EXPECT_EQ(raw.Query("SELECT count(*) FROM preferences"), "200");
    // Each transaction appends its own copy of the pages it touched; one per key would take hundreds.
    EXPECT_LT(fs::file_size(wal) - walSizeBefore, 20 * (4096 + 24));
}

TEST_F(PreferencesStoreTest, FlushLeavesEverythingInTheDatabaseFileItself) {
    auto store = PreferencesStore::Open(folder);
    store->SetString("name", "Ada");
    // After a commit alone, new rows may still be only in the "-wal" file. The store stays open
    // here, so it must be Flush and not closing that moves them into the main file.
    store->Flush();
    // A copy of the main file alone, without the log, must hold the value.
    const auto copy = root / "copy.db";
    fs::copy_file(File(), copy);
    EXPECT_EQ(RawDatabase(copy).Query("SELECT value FROM preferences WHERE key = 'name'"), "Ada");
}

TEST_F(PreferencesStoreTest, DeletionsPersist) {
    {
        auto store = PreferencesStore::Open(folder);
        for (const auto* key : {"a", "b", "c"}) store->SetInt(key, 1);
        store->Commit();
        // The key is already in the file, so the deletion has to be written there and not merely
        // cancel a pending change.
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->Commit();
    }
    {
        auto store = PreferencesStore::Open(folder);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        // Set after DeleteAll and before the commit, so this value must survive while all the
        // older ones go.
        store->SetInt("after", 2);
        store->Commit();
    }
    auto store = PreferencesStore::Open(folder);
    for (const auto* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetInt("after"), 2);
}

TEST_F(PreferencesStoreTest, UnreadableFileIsMovedAsideNeverOverwrittenAndTheStoreStartsAfresh) {
    fs::create_directories(folder);
    const std::string garbage = std::string(3000, '\x5a') + "not a database";
    WriteFile(File(), garbage);
    WriteFile(WithSuffix(File(), "-wal"), "not a log either");
    {
        auto store = PreferencesStore::Open(folder);
        EXPECT_FALSE(store->HasKey("volume"));
        store->SetFloat("volume", 0.5f);
        store->Commit();
    }
    const auto first = WithSuffix(File(), ".damaged-1");
    // An assertion rather than an expectation, because the next line reads element 0.
    ASSERT_EQ(log.At(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.At(LogLevel::Error)[0].find(first.string()), std::string::npos);
    EXPECT_EQ(ReadFile(first), garbage);
    // The log moves along under the matching name. Left where it was, it would lie beside the new
    // database as if it were its log.
    EXPECT_EQ(ReadFile(WithSuffix(first, "-wal")), "not a log either");
    EXPECT_EQ(PreferencesStore::Open(folder)->GetFloat("volume"), 0.5f);

    // A sound database whose table lacks the columns the store needs is no more usable.
    fs::remove(File());
    RawDatabase(File()).Execute("CREATE TABLE preferences(name TEXT, setting)");
    EXPECT_FALSE(PreferencesStore::Open(folder)->HasKey("volume"));
    // The name ".damaged-1" is taken, so the number goes up and the first copy keeps its bytes.
    EXPECT_TRUE(log.Contains(LogLevel::Error, WithSuffix(File(), ".damaged-2").string()));
    EXPECT_EQ(ReadFile(first), garbage);
}

TEST_F(PreferencesStoreTest, FailedWriteIsLoggedOnceAndRetriedUntilItWorks) {
    auto store = PreferencesStore::Open(folder);
    store->SetInt("kept", 1);
    store->Commit();
    {
        // Another connection's exclusive transaction makes every write fail, even for root.
        RawDatabase blocker(File());
        blocker.Execute("BEGIN EXCLUSIVE");
        store->SetInt("first", 1);
        store->Commit();
        store->SetString("second", "2");
        store->DeleteKey("kept");
        store->Commit();
        EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
        EXPECT_EQ(store->GetInt("first"), 1);
        // Only "kept" is in the file: neither the new values nor the deletion got through. The
        // count can still be read because in WAL mode a writer does not block readers.
        EXPECT_EQ(RawDatabase(File()).Query("SELECT count(*) FROM preferences"), "1");
    }
    // Closing the blocker rolled its transaction back. Nothing was changed since, so this commit
    // writes what the two failed ones left pending, and the recovery is logged once as Info.
    store->Commit();
    EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.At(LogLevel::Info).size(), 1u);

    // The new store is opened before the assignment destroys the old one, so it sees what the
    // commit wrote and nothing that closing might add.
    store = PreferencesStore::Open(folder);
    EXPECT_EQ(store->GetInt("first"), 1);
    EXPECT_EQ(store->GetString("second"), "2");
    EXPECT_FALSE(store->HasKey("kept"));
}

TEST_F(PreferencesStoreTest, ReadOnlyFileIsStillReadAndItsChangesKeptInMemory) {
    {
        auto store = PreferencesStore::Open(folder);
        store->SetString("name", "Ada");
        store->Commit();
    }
    const auto bytes = ReadFile(File());
    using enum fs::perms;
    fs::permissions(File(), owner_read | group_read | others_read);
    // The folder loses write permission too, because SQLite creates its log and shared-memory
    // files beside the database.
    fs::permissions(folder, owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    ExpectWithoutRoot([this] {
        auto store = PreferencesStore::Open(folder);
        EXPECT_EQ(store->GetString("name"), "Ada");
        store->SetString("name", "Grace");
        store->Commit();
        // This commit cannot write either, but the failure has been reported already, so the error
        // count stays at one.
        store->Commit();
        EXPECT_EQ(store->GetString("name"), "Grace");
        EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
    });
    EXPECT_EQ(ReadFile(File()), bytes);
}

TEST_F(SaveFolderLockTest, RefusesASecondHolderUntilTheFirstIsGone) {
    auto first = SaveFolderLock::TryAcquire(folder);
    ASSERT_TRUE(first);
    // The second attempt comes from the same process, so the lock has to hold within a process as
    // well.
    EXPECT_FALSE(SaveFolderLock::TryAcquire(folder));

    // Ownership passes to moved, and destroying the emptied source on the next line must leave the
    // folder locked.
    auto moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(SaveFolderLock::TryAcquire(folder)) << "a moved-from lock released the folder";
    { const auto last = std::move(moved); }
    // The lock was moved once more into last, whose scope has ended, so the folder is free
    // although moved still exists.
    EXPECT_TRUE(SaveFolderLock::TryAcquire(folder));
}

}  // namespace
