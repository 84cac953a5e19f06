#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/field_context.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

/// Reads one field's value from content into a C++ value. Specialised for each kind of value.
template <typename T, typename = void>
struct FieldReader;

/// Names for an enumeration's values in content; specialise with a `values` array of name and value.
template <typename E>
struct EnumNames;

namespace FieldParse {
bool Bool(const Node& node);
long long Integer(const Node& node);
double Real(const Node& node);
const std::string& Text(const Node& node);
/// The numbers of a sequence of exactly `count` (or, with `orFewer`, at least 2) scalars.
std::vector<float> Reals(const Node& node, std::size_t count, bool orFewer = false);
}  // namespace FieldParse

template <>
struct FieldReader<bool> {
    static void Read(const Node& node, FieldContext&, bool& out) { out = FieldParse::Bool(node); }
};

template <std::integral T>
struct FieldReader<T, std::enable_if_t<!std::is_same_v<T, bool>>> {
    static void Read(const Node& node, FieldContext&, T& out) {
        const long long value = FieldParse::Integer(node);
        if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            value > static_cast<long long>(std::numeric_limits<T>::max()))
            throw ContentError(node, "the number is too large");
        out = static_cast<T>(value);
    }
};

template <std::floating_point T>
struct FieldReader<T> {
    static void Read(const Node& node, FieldContext&, T& out) {
        out = static_cast<T>(FieldParse::Real(node));
    }
};

template <>
struct FieldReader<std::string> {
    static void Read(const Node& node, FieldContext&, std::string& out) {
        out = node.IsNull() ? std::string() : FieldParse::Text(node);
    }
};

template <typename E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Node& node, FieldContext&, E& out) {
        const std::string& text = FieldParse::Text(node);
        for (const auto& [name, value] : EnumNames<E>::values)
            if (name == text) {
                out = value;
                return;
            }
        std::string known;
        for (const auto& [name, value] : EnumNames<E>::values)
            known += (known.empty() ? "" : ", ") + std::string(name);
        throw ContentError(node, "'" + text + "' is not one of: " + known);
    }
};

template <>
struct FieldReader<Vector2> {
    static void Read(const Node& node, FieldContext&, Vector2& out) {
        auto v = FieldParse::Reals(node, 2);
        out = {v[0], v[1]};
    }
};

template <>
struct FieldReader<Vector3> {
    static void Read(const Node& node, FieldContext&, Vector3& out) {
        auto v = FieldParse::Reals(node, 3);
        out = {v[0], v[1], v[2]};
    }
};

template <>
struct FieldReader<Vector4> {
    static void Read(const Node& node, FieldContext&, Vector4& out) {
        auto v = FieldParse::Reals(node, 4);
        out = {v[0], v[1], v[2], v[3]};
    }
};

template <>
struct FieldReader<Vector2Int> {
    static void Read(const Node& node, FieldContext&, Vector2Int& out) {
        auto v = FieldParse::Reals(node, 2);
        if (v[0] != static_cast<int>(v[0]) || v[1] != static_cast<int>(v[1]))
            throw ContentError(node, "expected two whole numbers");
        out = {static_cast<int>(v[0]), static_cast<int>(v[1])};
    }
};

/// A rotation is written as Euler degrees.
template <>
struct FieldReader<Quaternion> {
    static void Read(const Node& node, FieldContext& context, Quaternion& out) {
        Vector3 degrees;
        FieldReader<Vector3>::Read(node, context, degrees);
        out = Maths::Euler(degrees);
    }
};

/// A colour is "#rrggbb", "#rrggbbaa" or a list of three or four numbers from 0 to 1.
template <>
struct FieldReader<Color> {
    static void Read(const Node& node, FieldContext& context, Color& out);
};

template <typename T>
struct FieldReader<std::vector<T>> {
    static void Read(const Node& node, FieldContext& context, std::vector<T>& out) {
        if (node.IsNull()) {
            out.clear();
            return;
        }
        if (!node.IsSequence()) throw ContentError(node, "expected a list");
        std::vector<T> values(node.items.size());
        for (std::size_t i = 0; i < node.items.size(); ++i)
            FieldReader<T>::Read(node.items[i], context, values[i]);
        out = std::move(values);
    }
};

template <typename T>
struct FieldReader<Ref<T>> {
    static void Read(const Node& node, FieldContext& context, Ref<T>& out) {
        if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) {
            out = nullptr;
            return;
        }
        SceneObject& object = context.FindObject(node);
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = &object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            out = &object.GetTransform();
        } else {
            T* component = object.GetComponent<T>();
            if (!component) throw ContentError(node, "'" + object.Name() + "' has no " + TypeLabel());
            out = component;
        }
    }
    static std::string TypeLabel();
};

template <std::derived_from<Asset> T>
struct FieldReader<std::shared_ptr<T>> {
    static void Read(const Node& node, FieldContext& context, std::shared_ptr<T>& out) {
        if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) {
            out = nullptr;
            return;
        }
        auto asset = std::dynamic_pointer_cast<T>(context.LoadAsset(node));
        if (!asset)
            throw ContentError(node, "'" + node.scalar + "' is not the kind of asset this field takes");
        out = std::move(asset);
    }
};

/// A curve is a list of keys, each [time, value] for a smooth key or {time, value, in, out}.
template <>
struct FieldReader<Curve> {
    static void Read(const Node& node, FieldContext& context, Curve& out);
};
