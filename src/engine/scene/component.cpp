/*
 * Passes a component's requests for enabling and routines to the world of its object. These calls
 * need an attached component, as _object is null until then.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

const std::string& Component::Name() const { return _object->Name(); }

std::string Component::Describe() const {
    // An unregistered type still gets a description: on an object named Door it reads "Door
    // (Component)".
    const TypeInfo* type = TypeRegistry::Current().Find(*this);
    return fmt::format("{} ({})", _object->Name(), type ? type->name : "Component");
}

void Component::SetEnabled(bool enabled) { _object->_world.SetEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return _object->_world.StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { _object->_world.StopRoutine(handle); }

void Component::StopAllRoutines() { _object->_world.StopRoutines(*this); }
