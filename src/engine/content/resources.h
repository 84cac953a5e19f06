#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

/// The assets folder: every file is loaded once, by its path below the folder, and then shared.
/// Content that names a missing or faulty asset is a ContentError; game code asking by name gets null.
class Resources {
public:
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& path)>;

    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    /// Teaches the resources to load files with this extension (".png").
    static void AddLoader(const std::string& extension, Loader loader);

    /// A YAML file's tree, read once; safe to call from a loading thread.
    static std::shared_ptr<const Node> ReadNode(const std::string& path);
    /// The asset at a path, or named without its extension; throws ContentError when it cannot.
    static std::shared_ptr<Asset> Load(const std::string& path);
    static std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& path);

    /// The asset of type T by name, or null with an error line.
    template <typename T>
    static std::shared_ptr<T> Find(const std::string& name) {
        auto asset = std::dynamic_pointer_cast<T>(TryLoad(name));
        return asset;
    }
    /// Every asset of type T in a folder and its subfolders, in path order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> FindAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& asset : LoadFolder(folder))
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) result.push_back(std::move(typed));
        return result;
    }

    /// Every asset of type T loaded so far.
    template <typename T>
    static std::vector<std::shared_ptr<T>> Loaded() {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& asset : LoadedAssets())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) result.push_back(std::move(typed));
        return result;
    }

    /// Whether a file exists at that path below the root.
    static bool Exists(const std::string& path);

private:
    static std::shared_ptr<Asset> TryLoad(const std::string& name);
    static std::vector<std::shared_ptr<Asset>> LoadFolder(const std::string& folder);
    static std::vector<std::shared_ptr<Asset>> LoadedAssets();
};
