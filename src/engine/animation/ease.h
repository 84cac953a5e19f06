#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/curve.h"
#include "engine/scene/field_reader.h"

/// The named shapes of a tween's progress over its duration.
enum class EaseType {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Curve,
};

/// Content names the shapes; a curve is written as its keys instead.
template <>
struct EnumNames<EaseType> {
    static constexpr std::array<std::pair<std::string_view, EaseType>, 31> values{{
        {"Linear", EaseType::Linear},           {"InQuad", EaseType::InQuad},
        {"OutQuad", EaseType::OutQuad},         {"InOutQuad", EaseType::InOutQuad},
        {"InCubic", EaseType::InCubic},         {"OutCubic", EaseType::OutCubic},
        {"InOutCubic", EaseType::InOutCubic},   {"InQuart", EaseType::InQuart},
        {"OutQuart", EaseType::OutQuart},       {"InOutQuart", EaseType::InOutQuart},
        {"InQuint", EaseType::InQuint},         {"OutQuint", EaseType::OutQuint},
        {"InOutQuint", EaseType::InOutQuint},   {"InSine", EaseType::InSine},
        {"OutSine", EaseType::OutSine},         {"InOutSine", EaseType::InOutSine},
        {"InExpo", EaseType::InExpo},           {"OutExpo", EaseType::OutExpo},
        {"InOutExpo", EaseType::InOutExpo},     {"InCirc", EaseType::InCirc},
        {"OutCirc", EaseType::OutCirc},         {"InOutCirc", EaseType::InOutCirc},
        {"InBack", EaseType::InBack},           {"OutBack", EaseType::OutBack},
        {"InOutBack", EaseType::InOutBack},     {"InElastic", EaseType::InElastic},
        {"OutElastic", EaseType::OutElastic},   {"InOutElastic", EaseType::InOutElastic},
        {"InBounce", EaseType::InBounce},       {"OutBounce", EaseType::OutBounce},
        {"InOutBounce", EaseType::InOutBounce},
    }};
};

/// How a tween's progress follows its time: a named shape, or a curve over the fraction from 0 to 1.
/// Content writes a name (`OutQuad`) or a curve's list of keys.
struct Ease {
    EaseType type = EaseType::OutQuad;
    ::Curve curve;

    Ease() = default;
    Ease(EaseType type) : type(type) {}  // NOLINT(google-explicit-constructor): a name is an ease
    explicit Ease(::Curve curve) : type(EaseType::Curve), curve(std::move(curve)) {}

    /// The eased progress at a fraction of the duration. A named shape gives exactly 0 at 0 and 1 at 1.
    float Evaluate(float fraction) const;
};

/// From a to b: exactly a at 0 and b at 1, and on beyond them for progress outside [0, 1].
float Blend(float a, float b, float t);
Vector3 Blend(const Vector3& a, const Vector3& b, float t);
Color Blend(const Color& a, const Color& b, float t);
/// Along the shorter arc.
Quaternion Blend(const Quaternion& a, const Quaternion& b, float t);

template <>
struct FieldReader<Ease> {
    static void Read(const Node& node, FieldContext& context, Ease& out);
};
