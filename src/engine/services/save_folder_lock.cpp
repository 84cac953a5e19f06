/*
 * Guards a save folder with an flock on the file save.lock inside it, held through an open
 * descriptor that moves with the object and is closed when the object ends.
 */
#include "engine/services/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/log.h"

namespace fs = std::filesystem;

std::optional<SaveFolderLock> SaveFolderLock::TryAcquire(const fs::path& saveFolder) {
    std::error_code ignored;  // A folder that cannot be created fails the open below, which says why.
    fs::create_directories(saveFolder, ignored);
    const auto file = saveFolder / "save.lock";
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A file that may not be written can still be locked, since flock accepts a read-only
    // descriptor.
    if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Warning("cannot lock the save folder {}: {}", saveFolder.string(), std::strerror(errno));
        return SaveFolderLock(-1);
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return SaveFolderLock(descriptor);

    // Closing may overwrite errno, so the cause is kept first.
    const int cause = errno;
    ::close(descriptor);
    // A lock held elsewhere gives an empty result; other failures give an object with -1, which
    // has nothing to close.
    if (cause == EWOULDBLOCK) return std::nullopt;
    Log::Warning("cannot lock the save folder {}: {}", saveFolder.string(), std::strerror(cause));
    return SaveFolderLock(-1);
}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}
