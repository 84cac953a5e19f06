#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

/// Shows one list of objects and hides another by a condition that a subclass supplies; the subclass
/// decides when to look again.
class ToggleIfParameter : public Component {
public:
    std::vector<Ref<SceneObject>> toggleOn;   ///< Active exactly while the condition holds.
    std::vector<Ref<SceneObject>> toggleOff;  ///< Active exactly while it does not.
    bool reverseToggles = false;
    bool disableInEditor = false;

    static void Describe(Type<ToggleIfParameter>& type);

    virtual bool ParameterIsTrue() const = 0;
    void UpdateState();
    void UpdateToggledObjects();
};
