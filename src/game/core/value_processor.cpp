/*
 * Registers the multiplier field and, of the two SetMultiplier overloads, the one that takes a
 * float.
 */
#include "game/core/value_processor.h"

void FloatValueMultiplier::Describe(Type<FloatValueMultiplier>& type) {
    type.Field("multiplier", &FloatValueMultiplier::multiplier)
        .Operation("SetMultiplier",
                   static_cast<void (FloatValueMultiplier::*)(float)>(&FloatValueMultiplier::SetMultiplier));
}
