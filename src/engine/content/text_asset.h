#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/asset.h"

/// A text file's whole content, for code to read as it likes (a table written as JSON, for one).
class TextAsset : public Asset {
public:
    std::string text;

    /// Teaches the resources to load `.json` and `.txt` files as texts.
    static void AddLoaders();
};
