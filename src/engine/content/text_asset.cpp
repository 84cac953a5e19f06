/*
 * Loads text files as assets through one loader function shared by two extensions, which has to be
 * registered before the first such file is loaded.
 */
#include "engine/content/text_asset.h"

#include <fstream>
#include <iterator>

#include "engine/content/resources.h"
#include "engine/scene/node.h"

namespace {
std::shared_ptr<Asset> LoadText(const std::filesystem::path& file, const std::string& path) {
    // Binary mode keeps the bytes as they are, with no line ending translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(path + ": cannot be read");
    auto asset = std::make_shared<TextAsset>();
    asset->text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return asset;
}
}  // namespace

void TextAsset::AddLoaders() {
    Resources::AddLoader(".json", LoadText);
    Resources::AddLoader(".txt", LoadText);
}
