#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

/// GPU copies of shared assets, made on first use and again when the asset changes; dropped once the
/// asset is gone.
template <typename Source, typename Resource>
class GpuCache {
public:
    template <typename Make>
    Resource& Get(const std::shared_ptr<const Source>& source, std::uint64_t version, Make make) {
        Entry& entry = _entries[source.get()];
        // A new asset at the address of a freed one fails the comparison and is copied afresh.
        if (!entry.resource || entry.source.lock() != source || entry.version != version) {
            entry.resource = make(*source);
            entry.source = source;
            entry.version = version;
        }
        return *entry.resource;
    }

    void DropUnused() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::unique_ptr<Resource> resource;
        std::uint64_t version = 0;
    };
    std::unordered_map<const Source*, Entry> _entries;
};
