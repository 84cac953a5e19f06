#pragma once

#include <filesystem>
#include <string>

/// A fresh folder under the system's temporary one, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file below the folder, making its folders.
    void Write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path _path;
};
