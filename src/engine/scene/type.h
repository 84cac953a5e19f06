#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_object.h"

/// Limits that content values of a number field must keep.
struct FieldLimits {
    std::optional<double> min;
    std::optional<double> max;
};

/// One field that content may set.
struct FieldInfo {
    std::string name;
    bool required = false;
    std::function<void(void* self, const Node&, FieldContext&)> read;
    /// Puts the field back to an empty value, letting go of whatever it holds.
    std::function<void(void* self)> clear;
};

/// One operation that content may call, with no argument or one.
struct OperationInfo {
    std::string name;
    const std::type_info* argument = nullptr;  // null when it takes none
    std::function<void(void* self)> call;
    std::function<void(void* self, const void* argument)> callWith;
    /// Reads a constant argument now and returns the call that passes it.
    std::function<std::function<void(void* self)>(const Node&, FieldContext&)> bind;
};

/// What content may set and call on one type, and how to make one.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> makeComponent;
    std::function<std::shared_ptr<Asset>()> makeAsset;
    /// This type's part of an object: its first such component, or the object itself; null when absent.
    std::function<void*(SceneObject&)> findOn;
    std::function<void*(Component&)> componentSelf;
    std::function<void*(Asset&)> assetSelf;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::function<void(void* self)>> validators;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
};

namespace TypeDetail {
template <typename F>
struct Method;
template <typename C, typename R>
struct Method<R (C::*)()> {
    using Class = C;
    static constexpr int arity = 0;
};
template <typename C, typename R>
struct Method<R (C::*)() const> : Method<R (C::*)()> {};
template <typename C, typename R, typename A>
struct Method<R (C::*)(A)> {
    using Class = C;
    using Argument = std::decay_t<A>;
    static constexpr int arity = 1;
};
template <typename C, typename R, typename A>
struct Method<R (C::*)(A) const> : Method<R (C::*)(A)> {};

void CheckLimits(const Node& node, double value, const FieldLimits& limits);
}  // namespace TypeDetail

/// The description of a type T that its static `Describe` fills: its fields, operations and checks.
template <typename T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <typename Owner, typename M>
    Type& Field(std::string name, M Owner::*member, FieldLimits limits = {}) {
        return Add(std::move(name), member, limits, false);
    }
    /// A field that content must set.
    template <typename Owner, typename M>
    Type& Required(std::string name, M Owner::*member, FieldLimits limits = {}) {
        return Add(std::move(name), member, limits, true);
    }

    template <typename F>
    Type& Operation(std::string name, F method) {
        using M = TypeDetail::Method<F>;
        using C = typename M::Class;
        OperationInfo op;
        op.name = std::move(name);
        if constexpr (M::arity == 0) {
            op.call = [method](void* self) { (static_cast<C*>(static_cast<T*>(self))->*method)(); };
        } else {
            using A = typename M::Argument;
            op.argument = &typeid(A);
            op.callWith = [method](void* self, const void* argument) {
                (static_cast<C*>(static_cast<T*>(self))->*method)(*static_cast<const A*>(argument));
            };
            op.bind = [method](const Node& node, FieldContext& context) -> std::function<void(void*)> {
                A value{};
                FieldReader<A>::Read(node, context, value);
                return
                    [method, value](void* self) { (static_cast<C*>(static_cast<T*>(self))->*method)(value); };
            };
        }
        _info.operations.push_back(std::move(op));
        return *this;
    }

    /// A check that runs on every loaded T when the game runs in the editor.
    template <typename Owner>
    Type& Validate(void (Owner::*check)()) {
        _info.validators.push_back(
            [check](void* self) { (static_cast<Owner*>(static_cast<T*>(self))->*check)(); });
        return *this;
    }

    /// Takes in what a base class describes.
    template <typename Base>
    Type& Inherit() {
        TypeInfo baseInfo;
        Type<Base> base(baseInfo);
        Base::Describe(base);
        auto up = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        for (auto& field : baseInfo.fields) {
            auto read = field.read;
            field.read = [read, up](void* self, const Node& node, FieldContext& context) {
                read(up(self), node, context);
            };
            field.clear = [clear = field.clear, up](void* self) { clear(up(self)); };
            _info.fields.push_back(std::move(field));
        }
        for (auto& op : baseInfo.operations) {
            if (op.call) op.call = [call = op.call, up](void* self) { call(up(self)); };
            if (op.callWith)
                op.callWith = [call = op.callWith, up](void* self, const void* a) { call(up(self), a); };
            if (op.bind)
                op.bind = [bind = op.bind, up](const Node& node,
                                               FieldContext& context) -> std::function<void(void*)> {
                    return [call = bind(node, context), up](void* self) { call(up(self)); };
                };
            _info.operations.push_back(std::move(op));
        }
        for (auto& check : baseInfo.validators)
            _info.validators.push_back([check, up](void* self) { check(up(self)); });
        return *this;
    }

private:
    template <typename Owner, typename M>
    Type& Add(std::string name, M Owner::*member, FieldLimits limits, bool required) {
        FieldInfo field;
        field.name = std::move(name);
        field.required = required;
        field.read = [member, limits](void* self, const Node& node, FieldContext& context) {
            M& value = static_cast<Owner*>(static_cast<T*>(self))->*member;
            FieldReader<M>::Read(node, context, value);
            if constexpr (std::is_arithmetic_v<M>)
                TypeDetail::CheckLimits(node, static_cast<double>(value), limits);
        };
        field.clear = [member](void* self) { static_cast<Owner*>(static_cast<T*>(self))->*member = M{}; };
        _info.fields.push_back(std::move(field));
        return *this;
    }

    TypeInfo& _info;
};

/// Every type that content can name, by name. Each folder has one function that adds its types.
class TypeRegistry {
public:
    static TypeRegistry& Current();

    template <std::derived_from<Component> T>
    void Component(std::string name) {
        TypeInfo& info = Add<T>(std::move(name));
        info.makeComponent = [] { return std::make_unique<T>(); };
        info.findOn = [](SceneObject& object) -> void* { return object.GetComponent<T>(); };
        info.componentSelf = [](::Component& c) -> void* { return dynamic_cast<T*>(&c); };
    }

    template <std::derived_from<Asset> T>
    void Asset(std::string name) {
        TypeInfo& info = Add<T>(std::move(name));
        info.makeAsset = [] { return std::make_shared<T>(); };
        info.assetSelf = [](::Asset& a) -> void* { return dynamic_cast<T*>(&a); };
    }

    /// A type that content may call but not create, such as SceneObject itself.
    template <typename T>
    TypeInfo& Callable(std::string name, std::function<void*(SceneObject&)> findOn) {
        TypeInfo& info = Add<T>(std::move(name));
        info.findOn = std::move(findOn);
        return info;
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// The registered name of a C++ type, or its compiler name when it has none.
    std::string NameOf(const std::type_info& type) const;
    /// The most derived registered description of this component.
    const TypeInfo* Find(const ::Component& component) const;

private:
    template <typename T>
    TypeInfo& Add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        Type<T> type(*info);
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
        return Insert(std::move(info));
    }
    TypeInfo& Insert(std::unique_ptr<TypeInfo> info);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _byName;
    std::map<std::type_index, TypeInfo*> _byType;
};

template <typename T>
std::string FieldReader<Ref<T>>::TypeLabel() {
    return TypeRegistry::Current().NameOf(typeid(T));
}

/// Sets the fields of a record, a component or an asset from a content map; unknown fields are errors.
void ReadFields(const TypeInfo& info, void* self, const Node& map, FieldContext& context,
                std::vector<std::string>* setFields = nullptr);

/// A plain record that describes its fields reads from a map.
template <typename R>
requires(!std::derived_from<R, Component> && !std::derived_from<R, Asset> &&
         requires(Type<R> & t) { R::Describe(t); }) struct FieldReader<R> {
    static void Read(const Node& node, FieldContext& context, R& out) {
        static const TypeInfo info = [] {
            TypeInfo described;
            described.name = typeid(R).name();
            Type<R> type(described);
            R::Describe(type);
            return described;
        }();
        if (node.IsNull()) return;
        ReadFields(info, &out, node, context);
    }
};
