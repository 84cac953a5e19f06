#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_folder.h"

/// Where a play-through leaves its pictures: the folder STILLWATER_TOUR_DIR names, or a temporary one.
class PictureFolder {
public:
    PictureFolder();
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::unique_ptr<TempFolder> _temporary;
    std::filesystem::path _path;
};
