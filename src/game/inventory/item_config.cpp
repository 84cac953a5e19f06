/*
 * Describes item definitions to the engine, creates their instances and IDs, and finds a
 * definition by its ID. The locator reads the whole folder on the first GetForId and answers later
 * calls from the map it keeps. Loading is strict: a missing or doubled ID throws, whereas asking
 * for an unknown ID just logs an error and returns null, which callers must expect.
 */
#include "game/inventory/item_config.h"

#include <fmt/format.h>

#include <random>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "game/inventory/item_instance.h"

namespace {
// Its own generator, so that making definitions never takes draws from the game's shared one.
struct GuidSource {
    std::mt19937_64 generator{std::random_device{}()};
};
Static<GuidSource> guidSource;

// Where the definition's file gives its ID, or null when it gives none.
const Node* IdInFile(const Node& file) {
    // Expects a map with a single entry whose value holds the fields; a file of another shape
    // gives null too, and LoadFolder rejects it like one without an ID.
    return file.IsMap() && file.entries.size() == 1 ? file.entries.front().value.Find("ID") : nullptr;
}
}  // namespace

// The optional tells "not loaded yet" from "loaded and empty", so an empty folder is not read
// again at each lookup.
Static<std::optional<ItemConfigLocator::Configs>> ItemConfigLocator::_configs;

void ItemPriceConfig::Describe(Type<ItemPriceConfig>& type) {
    type.Field("CanBeSold", &ItemPriceConfig::CanBeSold)
        .Field("BasePrice", &ItemPriceConfig::BasePrice)
        .Field("DontSellOnSellAll", &ItemPriceConfig::DontSellOnSellAll);
}

void ItemRarity::Describe(Type<ItemRarity>& type) {
    type.Field("RarityName", &ItemRarity::RarityName).Field("RarityColor", &ItemRarity::RarityColor);
}

void HealingItemConfigExtension::Describe(Type<HealingItemConfigExtension>& type) {
    type.Field("HealingAmount", &HealingItemConfigExtension::HealingAmount)
        .Field("HealingTime", &HealingItemConfigExtension::HealingTime);
}

void ItemConfig::Describe(Type<ItemConfig>& type) {
    type.Required("ID", &ItemConfig::ID)
        .Field("PublicName", &ItemConfig::PublicName)
        .Field("InventoryIcon", &ItemConfig::InventoryIcon)
        .Field("StackSize", &ItemConfig::StackSize, {.min = 1})
        .Field("HandViewPrefab", &ItemConfig::HandViewPrefab)
        .Field("WorldItemPrefab", &ItemConfig::WorldItemPrefab)
        .Field("Extensions", &ItemConfig::Extensions)
        .Field("ItemRarity", &ItemConfig::ItemRarity)
        .Field("PriceConfig", &ItemConfig::PriceConfig)
        .Field("ForbidBeingDropped", &ItemConfig::ForbidBeingDropped)
        .Operation("RegenerateGuid", &ItemConfig::RegenerateGuid);
}

// The instance shares ownership of its definition, so the definition must itself be held by a
// shared_ptr; otherwise shared_from_this throws.
std::shared_ptr<ItemInstance> ItemConfig::CreateInstance() const {
    return std::make_shared<ItemInstance>(shared_from_this());
}

// Does nothing outside the editor, so a running game keeps the IDs its saved items refer to.
void ItemConfig::RegenerateGuid() {
    if (Application::InEditor()) ID = NewGuid();
}

std::string ItemConfig::NewGuid() {
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uint64_t high = bits(guidSource->generator);
    std::uint64_t low = bits(guidSource->generator);
    // Version 4 (random) and the standard variant.
    high = (high & ~0xf000ULL) | 0x4000ULL;
    // Clears the top two bits and sets them to 10: a top byte of 0xff becomes 0xbf, so the fourth
    // group starts with 8, 9, a or b.
    low = (low & ~(0xc0ULL << 56)) | (0x80ULL << 56);
    // Zero padding keeps the groups at 8, 4, 4, 4 and 12 digits even when a part is small.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xffff, low >> 48, low & 0xffffffffffffULL);
}

void ItemAmount::Describe(Type<ItemAmount>& type) {
    type.Required("itemConfig", &ItemAmount::itemConfig).Field("amount", &ItemAmount::amount);
}

std::shared_ptr<ItemConfig> ItemConfigLocator::GetForId(const std::string& id) {
    // If LoadFolder throws, nothing is assigned, and the next call tries to load again.
    if (!*_configs) {
        *_configs = LoadFolder();
        Log::Info("Loaded {} ItemConfigs.", (*_configs)->size());
    }
    if (auto it = (*_configs)->find(id); it != (*_configs)->end()) return it->second;
    Log::Error("ItemConfig with ID '{}' not found!", id);
    return nullptr;
}

ItemConfigLocator::Configs ItemConfigLocator::LoadFolder() {
    Configs configs;
    for (auto& config : Resources::FindAll<ItemConfig>("ItemConfigs")) {
        // A definition without an ID of its own would get a new one each run and lose its saved items;
        // a file that gives no fields at all escapes the check for required ones.
        const auto file = Resources::ReadNode(config->AssetPath());
        // Points into the file's node tree, so file must stay alive while idNode is used.
        const Node* idNode = IdInFile(*file);
        if (!idNode || config->ID.empty()) throw ContentError(*file, "an item definition needs an ID");
        // On a doubled ID emplace keeps the earlier entry and returns it, which is how the error
        // can name the file that took the ID first.
        auto [it, added] = configs.emplace(config->ID, config);
        if (!added)
            throw ContentError(*idNode, "the ID '" + config->ID + "' is taken by " + it->second->AssetPath());
    }
    return configs;
}
