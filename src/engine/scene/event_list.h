#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/type.h"

/// Calls that content wires to an event: each names an object, an operation of one of its types, and
/// either a constant argument or none, in which case the event's own argument is passed on.
template <typename... Args>
class EventList {
    static_assert(sizeof...(Args) <= 1, "an event list passes at most one argument");

public:
    struct Call {
        Ref<SceneObject> target;
        const TypeInfo* type = nullptr;
        const OperationInfo* operation = nullptr;
        std::function<void(void*)> bound;  // set when content gave a constant argument
    };

    void Invoke(const Args&... args) const {
        const auto calls = _calls;  // a call may rewire or destroy the list's owner
        for (const Call& call : calls) {
            SceneObject* object = call.target.Get();
            if (!object || object->IsBeingDestroyed()) continue;
            void* self = call.type->findOn(*object);
            if (!self) continue;
            if (call.bound)
                call.bound(self);
            else if (call.operation->argument)
                (call.operation->callWith(self, &args), ...);
            else
                call.operation->call(self);
        }
    }

    bool Empty() const { return _calls.empty(); }
    std::size_t Size() const { return _calls.size(); }
    void Add(Call call) { _calls.push_back(std::move(call)); }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

namespace EventListDetail {
/// Reads one wired call; `eventArgument` is the type the event passes on, or null for none.
void ReadCall(const Node& node, FieldContext& context, const std::type_info* eventArgument,
              Ref<SceneObject>& target, const TypeInfo*& type, const OperationInfo*& operation,
              std::function<void(void*)>& bound);
}  // namespace EventListDetail

template <typename... Args>
struct FieldReader<EventList<Args...>> {
    static void Read(const Node& node, FieldContext& context, EventList<Args...>& out) {
        out.Clear();
        if (node.IsNull()) return;
        if (!node.IsSequence()) throw ContentError(node, "expected a list of calls");
        const std::type_info* argument = nullptr;
        if constexpr (sizeof...(Args) == 1)
            argument = &typeid(std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>);
        for (const Node& item : node.items) {
            typename EventList<Args...>::Call call;
            EventListDetail::ReadCall(item, context, argument, call.target, call.type, call.operation,
                                      call.bound);
            out.Add(std::move(call));
        }
    }
};
