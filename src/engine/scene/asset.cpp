/*
 * Stores an asset's path together with the name derived from it.
 */
#include "engine/scene/asset.h"

#include <filesystem>

void Asset::SetAssetPath(std::string path) {
    _name = std::filesystem::path(path).stem().string();
    _path = std::move(path);
}
