/*
 * Turns a tween's elapsed fraction into eased progress, and blends values by that progress.
 * Evaluate clamps the fraction, then hands it to a curve or to one of the glm easing formulas. The
 * progress may leave the range from 0 to 1 on the way, as the Back and Elastic shapes do, and the
 * Blend overloads carry it on past either end value. Reading an ease from content replaces the
 * whole value, shape and curve together.
 */
#include "engine/animation/ease.h"

#include <glm/gtx/easing.hpp>

#include <algorithm>

namespace {
float Shape(EaseType type, float t) {
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::InQuad: return glm::quadraticEaseIn(t);
        case EaseType::OutQuad: return glm::quadraticEaseOut(t);
        case EaseType::InOutQuad: return glm::quadraticEaseInOut(t);
        case EaseType::InCubic: return glm::cubicEaseIn(t);
        case EaseType::OutCubic: return glm::cubicEaseOut(t);
        case EaseType::InOutCubic: return glm::cubicEaseInOut(t);
        case EaseType::InQuart: return glm::quarticEaseIn(t);
        case EaseType::OutQuart: return glm::quarticEaseOut(t);
        case EaseType::InOutQuart: return glm::quarticEaseInOut(t);
        case EaseType::InQuint: return glm::quinticEaseIn(t);
        case EaseType::OutQuint: return glm::quinticEaseOut(t);
        case EaseType::InOutQuint: return glm::quinticEaseInOut(t);
        case EaseType::InSine: return glm::sineEaseIn(t);
        case EaseType::OutSine: return glm::sineEaseOut(t);
        case EaseType::InOutSine: return glm::sineEaseInOut(t);
        case EaseType::InExpo: return glm::exponentialEaseIn(t);
        case EaseType::OutExpo: return glm::exponentialEaseOut(t);
        case EaseType::InOutExpo: return glm::exponentialEaseInOut(t);
        case EaseType::InCirc: return glm::circularEaseIn(t);
        case EaseType::OutCirc: return glm::circularEaseOut(t);
        case EaseType::InOutCirc: return glm::circularEaseInOut(t);
        case EaseType::InBack: return glm::backEaseIn(t);
        case EaseType::OutBack: return glm::backEaseOut(t);
        case EaseType::InOutBack: return glm::backEaseInOut(t);
        case EaseType::InElastic: return glm::elasticEaseIn(t);
        case EaseType::OutElastic: return glm::elasticEaseOut(t);
        case EaseType::InOutElastic: return glm::elasticEaseInOut(t);
        case EaseType::InBounce: return glm::bounceEaseIn(t);
        case EaseType::OutBounce: return glm::bounceEaseOut(t);
        case EaseType::InOutBounce: return glm::bounceEaseInOut(t);
        // Evaluate deals with curves before it calls this; the case only keeps the switch
        // complete.
        case EaseType::Curve: return t;
    }
    return t;
}
}  // namespace

float Ease::Evaluate(float fraction) const {
    const float t = std::clamp(fraction, 0.f, 1.f);
    // A curve is not pinned at its ends as the named shapes are: its value at 1 decides where the
    // tween finishes. Without keys it counts as linear.
    if (type == EaseType::Curve) return curve.Empty() ? t : curve.Evaluate(t);
    // The shapes' formulas can miss their ends by a rounding step; a tween must land on its target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Shape(type, t);
}

void FieldReader<Ease>::Read(const Node& node, FieldContext& context, Ease& out) {
    if (node.IsSequence()) {
        ::Curve curve;
        FieldReader<::Curve>::Read(node, context, curve);
        out = Ease(std::move(curve));
        return;
    }
    // The same default as Ease's own, so the name is read over a defined value.
    EaseType type = EaseType::OutQuad;
    FieldReader<EaseType>::Read(node, context, type);
    out = Ease(type);
}

// Weighting both ends, rather than adding a share of the difference to a, makes the result exactly
// b at 1. Progress beyond 1 overshoots: from 2 to 6 at 1.1 gives 6.4.
float Blend(float a, float b, float t) { return a * (1 - t) + b * t; }

Vector3 Blend(const Vector3& a, const Vector3& b, float t) { return a * (1 - t) + b * t; }

Color Blend(const Color& a, const Color& b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// glm flips the sign of one quaternion when their dot product is negative, which keeps the turn on
// the short side.
Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
