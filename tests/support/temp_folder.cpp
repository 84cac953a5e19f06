/*
 * Gives each object its own folder, named by process id and a counter so that parallel tests do
 * not collide.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

TempFolder::TempFolder() {
    static std::atomic<int> counter = 0;
    _path = std::filesystem::temp_directory_path() /
            ("stillwater-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder left by an earlier run may bear this name.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::string& relativePath, const std::string& text) const {
    const auto file = _path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
