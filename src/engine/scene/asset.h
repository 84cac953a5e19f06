#pragma once

#include <string>

#include "engine/base/lifetime.h"

/// Something loaded once from the assets folder and shared by everyone who names it: a configuration
/// record, a template, a picture, a sound.
class Asset : public Lifetime {
public:
    virtual ~Asset() = default;
    /// The file's name without folder or extension.
    const std::string& AssetName() const { return _name; }
    /// The path below the assets folder, as content names it.
    const std::string& AssetPath() const { return _path; }
    void SetAssetPath(std::string path);

private:
    std::string _name;
    std::string _path;
};
