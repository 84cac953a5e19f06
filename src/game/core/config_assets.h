#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/type.h"

/// A configuration asset holding one value that every holder of the asset shares.
template <typename T>
class ScriptableContainer : public Asset {
public:
    T value{};

    // A template, so that the concrete forms need no description of their own.
    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Field("value", &ScriptableContainer::value);
    }
};

/// A shared value that can be read.
template <typename T>
class ScriptableContainerGet : public ScriptableContainer<T> {
public:
    T GetValue() const { return this->value; }
};

/// A shared value that can be read and set, telling its listeners of every set.
template <typename T>
class ScriptableContainerGetSet : public ScriptableContainerGet<T> {
public:
    Event<T> OnValueChanged;
    Event<> OnValueChangedNoData;

    /// Setting the value it holds already is announced too.
    void SetValue(T newValue) {
        this->value = newValue;
        OnValueChanged.Raise(newValue);
        OnValueChangedNoData.Raise();
    }
};

/// A shared whole number, such as an inventory's size.
class IntContainer : public ScriptableContainerGetSet<int> {};

/// A shared number, such as a speed multiplier.
class FloatContainer : public ScriptableContainerGetSet<float> {};

/// The name of an animation, shared by the items that play it.
class AnimationNameContainer : public Asset {
public:
    std::string animationName;

    static void Describe(Type<AnimationNameContainer>& type);
    const std::string& GetAnimationName() const { return animationName; }
};

/// A named tag whose kinds mark kinds of things. Tags are told apart by the asset itself, never by
/// their names. In the editor a tag without a name takes its file's name.
class ScriptableType : public Asset {
public:
    std::string typeName;
    bool disableAutoName = false;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Field("typeName", &ScriptableType::typeName)
            .Field("disableAutoName", &ScriptableType::disableAutoName)
            .Validate(&ScriptableType::AutoName);
    }
    const std::string& GetTypeName() const { return typeName; }

protected:
    ScriptableType() = default;

private:
    void AutoName();
};
