/*
 * Chooses the folder once, on construction; an empty variable counts as unset and gives a
 * temporary folder.
 */
#include "support/picture_folder.h"

#include <cstdlib>

PictureFolder::PictureFolder() {
    if (const char* folder = std::getenv("STILLWATER_TOUR_DIR"); folder && *folder) {
        _path = folder;
        std::filesystem::create_directories(_path);
    } else {
        _temporary = std::make_unique<TempFolder>();
        _path = _temporary->Path();
    }
}
