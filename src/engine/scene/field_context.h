#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/node.h"

class SceneObject;
class Asset;
class TemplateAsset;

/// What reading a field needs from the loader: finding objects and loading assets. Each throws a
/// ContentError naming the node when it cannot.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// The object a reference path names, relative to where the value was written.
    virtual SceneObject& FindObject(const Node& path) = 0;
    virtual std::shared_ptr<Asset> LoadAsset(const Node& path) = 0;
    virtual std::shared_ptr<const TemplateAsset> LoadTemplate(const Node& path) = 0;
    /// Whether the game runs in the editor, where fields' validation steps run.
    virtual bool InEditor() const = 0;
};
