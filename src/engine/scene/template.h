#pragma once

#include <memory>

#include "engine/scene/asset.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/node.h"

/// A template file: one object tree that scenes and code make copies of.
class TemplateAsset : public Asset {
public:
    explicit TemplateAsset(Node root) : _root(std::move(root)) {}
    const Node& Root() const { return _root; }

private:
    Node _root;
};

/// A template whose copies carry a T on their root object.
template <typename T>
struct Template {
    std::shared_ptr<const TemplateAsset> asset;
    explicit operator bool() const { return asset != nullptr; }
};

template <typename T>
struct FieldReader<Template<T>> {
    static void Read(const Node& node, FieldContext& context, Template<T>& out) {
        out.asset = node.IsNull() ? nullptr : context.LoadTemplate(node);
    }
};
