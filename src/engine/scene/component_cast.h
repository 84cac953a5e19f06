#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>

class Component;

namespace ComponentCastDetail {
/// Where T starts within a concrete type, in bytes from the component, or nothing for "not a T".
using Offset = std::optional<std::ptrdiff_t>;

/// Every concrete type met so far, with a small table in front that answers most lookups at once.
struct Offsets {
    struct Recent {
        const std::type_info* type = nullptr;
        Offset offset;
    };
    std::array<Recent, 256> recent{};
    std::unordered_map<const std::type_info*, Offset> all;

    Recent& RecentFor(const std::type_info* type) {
        // The type records lie a few bytes apart: a multiplicative hash spreads them over the table.
        const auto bits = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ULL;
        return recent[(bits >> 56) % recent.size()];
    }
};
}  // namespace ComponentCastDetail

/// The cast of a component to T, as `dynamic_cast` gives it, remembered for each concrete type: the
/// first component of a type asks the runtime where T lies in it (or that it is none), the others of
/// that type only look it up. The runtime's own cast walks the class tree and compares type names,
/// which the interface and the searches, doing it for every component every frame, cannot afford.
/// Main thread only, like the scene.
template <typename T, typename C>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    static ComponentCastDetail::Offsets offsets;
    const std::type_info* type = &typeid(*component);
    auto& recent = offsets.RecentFor(type);
    if (recent.type != type) {
        auto known = offsets.all.find(type);
        if (known == offsets.all.end()) {
            T* cast = dynamic_cast<T*>(component);
            ComponentCastDetail::Offset offset;
            if (cast) offset = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
            known = offsets.all.emplace(type, offset).first;
        }
        recent = {type, known->second};
    }
    if (!recent.offset) return nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the offset is the runtime's own
    return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(component)) + *recent.offset);
}
