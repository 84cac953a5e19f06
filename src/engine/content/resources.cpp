/*
 * Turns paths below the assets folder into shared, cached objects: YAML trees, assets and
 * templates. Load settles the path first, answers from the cache if it can, and otherwise builds a
 * .yaml file through the type registry or hands the file to the loader added for its extension.
 * Asset fields that name other assets come back into Load through a field context, so loading
 * recurses. The root and the loaders have to be set before the first load that needs them. Only
 * the tree cache takes a lock; the asset and template caches are for one thread at a time.
 */
#include "engine/content/resources.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/content/yaml_reader.h"
#include "engine/scene/application.h"
#include "engine/scene/type.h"

namespace fs = std::filesystem;

namespace {
struct State {
    fs::path root = "assets";
    std::map<std::string, Resources::Loader> loaders;
    std::mutex nodesMutex;
    std::map<std::string, std::shared_ptr<const Node>> nodes;
    std::map<std::string, std::shared_ptr<Asset>> assets;
    std::map<std::string, std::shared_ptr<const TemplateAsset>> templates;
    // Assets may name each other in a circle; clearing their fields at the end frees them all.
    std::vector<std::function<void()>> clearFields;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // The body runs before the members are destroyed, so the assets map still keeps alive the
    // objects whose raw pointers the clearing functions hold.
    ~State() {
        for (auto& clear : clearFields) clear();
    }
};

State& Current() {
    static Static<State> state;
    return *state;
}

/// Assets name other assets and templates, never scene objects.
class AssetContext final : public FieldContext {
public:
    SceneObject& FindObject(const Node& path) override {
        throw ContentError(path, "an asset cannot refer to scene objects");
    }
    // Goes back through the shared cache: a nested asset is loaded in full before the outer one
    // reads its next field, unless it is already in the cache.
    std::shared_ptr<Asset> LoadAsset(const Node& path) override {
        return Resources::Load(FieldParse::Text(path));
    }
    std::shared_ptr<const TemplateAsset> LoadTemplate(const Node& path) override {
        return Resources::LoadTemplate(FieldParse::Text(path));
    }
    bool InEditor() const override { return Application::InEditor(); }
};

// A path that cannot even be asked about (a name too long, a folder that cannot be entered) is no file:
// content that names one gets the same clear error as for a missing file.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The path as written, or, without an extension, the one file of that name.
std::string Locate(const std::string& path) {
    // With "ui/menu" and a file ui/menu.yaml this returns "ui/menu.yaml". A dot in the last part
    // counts as an extension, so "v1.2" is not searched for. When nothing matches, the path comes
    // back as written and the caller finds it missing.
    const fs::path& root = Current().root;
    if (IsFile(root / path)) return path;
    const fs::path wanted(path);
    if (wanted.has_extension() || !IsFolder(root / wanted.parent_path())) return path;
    for (const auto& entry : fs::directory_iterator(root / wanted.parent_path()))
        if (entry.is_regular_file() && entry.path().stem() == wanted.filename())
            return (wanted.parent_path() / entry.path().filename()).generic_string();
    return path;
}

std::shared_ptr<Asset> MakeConfiguration(const std::string& path) {
    const auto node = Resources::ReadNode(path);
    if (!node->IsMap() || node->entries.size() != 1)
        throw ContentError(*node, "an asset file holds one type name with its fields");
    const auto& [typeName, fields] = node->entries.front();
    // The file's single key picks the type and its value holds the fields. A registered type
    // without makeAsset is not an asset and is refused like an unknown one.
    const TypeInfo* type = TypeRegistry::Current().Find(typeName);
    if (!type || !type->makeAsset) throw ContentError(*node, "unknown asset type '" + typeName + "'");
    auto asset = type->makeAsset();
    asset->SetAssetPath(path);
    // If A names B and B names A, the inner load of A finds this entry and returns the object
    // whose fields are still being read; without it the two would load each other endlessly.
    Current().assets[path] = asset;  // before its fields, so that assets may name each other
    AssetContext context;
    void* self = type->assetSelf(*asset);
    if (!fields.IsNull()) ReadFields(*type, self, fields, context);
    for (const auto& field : type->fields)
        Current().clearFields.emplace_back([clear = field.clear, self] { clear(self); });
    // Validators wait until all fields are read, so they see the finished values.
    if (Application::InEditor())
        for (const auto& check : type->validators) check(self);
    return asset;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) { Current().root = root; }
const fs::path& Resources::Root() { return Current().root; }
void Resources::AddLoader(const std::string& extension, Loader loader) {
    Current().loaders[extension] = std::move(loader);
}
bool Resources::Exists(const std::string& path) { return IsFile(Current().root / Locate(path)); }

std::shared_ptr<const Node> Resources::ReadNode(const std::string& path) {
    auto& state = Current();
    // Held while the file is read too, so two threads asking for the same path parse it once. A
    // failed read throws before anything is stored, and the next call tries again.
    std::lock_guard lock(state.nodesMutex);
    if (auto it = state.nodes.find(path); it != state.nodes.end()) return it->second;
    auto node = std::make_shared<const Node>(ReadYamlFile(state.root / path, path));
    state.nodes[path] = node;
    return node;
}

std::shared_ptr<Asset> Resources::Load(const std::string& written) {
    // The cache is keyed by the located path, so a name with and without its extension gives the
    // same object.
    const std::string path = Locate(written);
    auto& state = Current();
    if (auto it = state.assets.find(path); it != state.assets.end()) return it->second;
    if (!IsFile(state.root / path)) throw ContentError(written + ": no such asset");
    const std::string extension = fs::path(path).extension().string();
    // MakeConfiguration enters its asset in the cache itself; assets from other loaders are
    // entered below, after they are complete.
    if (extension == ".yaml") return MakeConfiguration(path);
    auto loader = state.loaders.find(extension);
    if (loader == state.loaders.end()) throw ContentError(path + ": no way to load " + extension + " files");
    // A loader must return an asset or throw, since the result is used at once.
    auto asset = loader->second(state.root / path, path);
    asset->SetAssetPath(path);
    state.assets[path] = asset;
    return asset;
}

std::shared_ptr<const TemplateAsset> Resources::LoadTemplate(const std::string& path) {
    auto& state = Current();
    if (auto it = state.templates.find(path); it != state.templates.end()) return it->second;
    // Unlike Load, this does not search for a missing extension: the path must name the file
    // exactly.
    if (!IsFile(state.root / path)) throw ContentError(path + ": no such template");
    auto asset = std::make_shared<TemplateAsset>(*ReadNode(path));
    if (!asset->Root().IsMap()) throw ContentError(asset->Root(), "a template holds one object");
    asset->SetAssetPath(path);
    state.templates[path] = asset;
    return asset;
}

std::shared_ptr<Asset> Resources::TryLoad(const std::string& name) {
    try {
        return Load(name);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<Asset>> Resources::LoadFolder(const std::string& folder) {
    std::vector<std::string> paths;
    const fs::path directory = Current().root / folder;
    if (IsFolder(directory))
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            if (entry.is_regular_file())
                paths.push_back(fs::relative(entry.path(), Current().root).generic_string());
    // Directory iteration has no fixed order; sorting makes both the load order and the result
    // repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<std::shared_ptr<Asset>> assets;
    assets.reserve(paths.size());
    // A file that cannot be loaded, or whose extension has no loader, ends the whole call with a
    // ContentError.
    for (const auto& path : paths) assets.push_back(Load(path));
    return assets;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadedAssets() {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const auto& [path, asset] : Current().assets) assets.push_back(asset);
    return assets;
}
