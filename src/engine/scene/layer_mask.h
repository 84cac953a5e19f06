#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/scene/field_reader.h"

/// A set of the 32 layers that objects are put on. Content writes it as a list of layer numbers, or
/// `all` or `none`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask All() { return {}; }
    static LayerMask None() { return {0}; }
    static LayerMask Of(std::initializer_list<int> layers);
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldReader<LayerMask> {
    static void Read(const Node& node, FieldContext& context, LayerMask& out);
};
