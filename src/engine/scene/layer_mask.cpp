#include "engine/scene/layer_mask.h"

#include "engine/scene/type.h"

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (int layer : layers)
        if (layer >= 0 && layer < 32) mask.bits |= 1u << layer;
    return mask;
}

void FieldReader<LayerMask>::Read(const Node& node, FieldContext&, LayerMask& out) {
    if (node.IsScalar() && (node.scalar == "all" || node.scalar == "none")) {
        out = node.scalar == "all" ? LayerMask::All() : LayerMask::None();
        return;
    }
    if (!node.IsSequence())
        throw ContentError(node, "expected a list of layers from 0 to 31, or all or none");
    LayerMask mask{0};
    for (const Node& item : node.items) {
        const long long layer = FieldParse::Integer(item);
        if (layer < 0 || layer > 31) throw ContentError(item, "a layer is from 0 to 31");
        mask.bits |= 1u << layer;
    }
    out = mask;
}
