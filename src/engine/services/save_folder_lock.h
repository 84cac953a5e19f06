#pragma once

#include <filesystem>
#include <optional>

/// Keeps a second running copy of the program off the same save folder, for as long as it lives.
class SaveFolderLock {
public:
    /// Takes the folder's lock, creating the folder as needed; empty when another process holds it, for the
    /// caller to say so. Where no lock can be taken at all (a read-only folder) it warns and guards nothing.
    static std::optional<SaveFolderLock> TryAcquire(const std::filesystem::path& saveFolder);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    ~SaveFolderLock();

private:
    explicit SaveFolderLock(int descriptor) : _descriptor(descriptor) {}

    /// Of the lock file; closing it, or the end of the process, releases the lock.
    int _descriptor = -1;
};
