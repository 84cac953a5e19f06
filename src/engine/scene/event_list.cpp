/*
 * Resolves one call written in content into an object, a type and an operation, checking each part
 * as it is read, so that a mistake is reported at its own node and not when the event is raised.
 */
#include "engine/scene/event_list.h"

// Fills bound only when the entry has an argument of its own; otherwise bound stays as the caller
// passed it.
void EventListDetail::ReadCall(const Node& node, FieldContext& context, const std::type_info* eventArgument,
                               Ref<SceneObject>& target, const TypeInfo*& type,
                               const OperationInfo*& operation, std::function<void(void*)>& bound) {
    if (!node.IsMap()) throw ContentError(node, "expected {target: object, call: Type.Operation}");
    for (const auto& [key, value] : node.entries)
        if (key != "target" && key != "call" && key != "argument")
            throw ContentError(value, "a call has no '" + key + "'");
    const Node* targetNode = node.Find("target");
    const Node* callNode = node.Find("call");
    if (!targetNode || !callNode) throw ContentError(node, "a call needs a target and a call");
    const std::string& call = FieldParse::Text(*callNode);
    // The last dot separates the two, so a type name may itself contain dots: "A.B.Play" is
    // operation Play of type A.B.
    const auto dot = call.rfind('.');
    if (dot == std::string::npos)
        throw ContentError(*callNode, "expected Type.Operation, not '" + call + "'");
    type = TypeRegistry::Current().Find(std::string_view(call).substr(0, dot));
    if (!type || !type->findOn) throw ContentError(*callNode, "unknown type '" + call.substr(0, dot) + "'");
    operation = type->FindOperation(std::string_view(call).substr(dot + 1));
    if (!operation)
        throw ContentError(*callNode, type->name + " has no operation '" + call.substr(dot + 1) + "'");

    SceneObject& object = context.FindObject(*targetNode);
    if (!type->findOn(object))
        throw ContentError(*targetNode, "'" + object.Name() + "' has no " + type->name);
    target = &object;

    if (const Node* argument = node.Find("argument")) {
        if (!operation->argument) throw ContentError(*argument, call + " takes no argument");
        bound = operation->bind(*argument, context);
    } else if (operation->argument && (!eventArgument || *eventArgument != *operation->argument)) {
        throw ContentError(*callNode, call + " needs an argument");
    }
}
