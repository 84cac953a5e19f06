/*
 * Turns content nodes into live scene objects, for whole scenes and for single templates. The
 * first pass creates objects, sets names and placement, and queues the fields of each component;
 * the second reads the queued fields, when all possible targets exist. Only then are the roots
 * placed and woken. An exception in either pass destroys what was created and goes on to the
 * caller.
 */
#include "engine/content/instantiate.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace {
// Override rejects a key that is not listed here, so a new key needs an entry as well as the code
// that reads it.
const std::set<std::string, std::less<>> ObjectKeys = {
    "name", "template", "active", "layer", "position", "rotation", "scale", "components", "children"};
// Counts templates nested in templates, not children. A template that includes itself ends in a
// content error instead of exhausting the stack.
constexpr int MaxTemplateDepth = 32;

// A load's error, told at the node that asked for it.
template <typename Load>
auto Rethrown(const Node& at, Load load) {
    try {
        return load();
    } catch (const ContentError& error) {
        // An error that already starts with this node's position passes through as it is, so the
        // position is not told twice.
        if (std::string(error.what()).starts_with(at.Where())) throw;
        throw ContentError(at, error.what());
    }
}

// The label lets one object hold several components of a type: "Light (left)" and "Light (right)"
// both give "Light".
std::string TypeOfKey(const std::string& key) {
    const auto label = key.find(" (");
    return label == std::string::npos ? key : key.substr(0, label);
}

// Content names components by a few keys, many times over: each component points at one shared copy.
const std::string& SharedContentKey(const std::string& key) {
    // Elements of a set stay in place when others are inserted, so components can keep the
    // address.
    static std::set<std::string, std::less<>> keys;
    return *keys.insert(key).first;
}
}  // namespace

/// Builds in two passes: first every object and component of the tree, then every field in the order
/// written (a template's own values before the overrides of whoever uses it), so that references
/// always find their targets.
class ObjectBuilder final : public FieldContext {
public:
    // Scope is the object from which relative paths in the fields are resolved. A template's root
    // becomes the scope for the template's own content, while the overrides written at this node
    // keep the scope of whoever wrote them. With ownScope the node is itself a template's root,
    // and its object is the scope.
    SceneObject& Build(const Node& node, Transform* parent, SceneObject* scope, bool ownScope, int depth) {
        if (!node.IsMap()) throw ContentError(node, "expected an object");
        if (depth > MaxTemplateDepth) throw ContentError(node, "templates include each other without end");
        SceneObject* object = nullptr;
        if (const Node* templateNode = node.Find("template")) {
            auto source = LoadTemplate(*templateNode);
            // The queued fields point into the template's nodes, so the template must stay loaded
            // until ApplyFields is done.
            _templates.push_back(source);
            // The template is built completely before the overrides below are queued, so for a
            // field set in both, the override is read last and wins.
            object = &Build(source->Root(), parent, nullptr, true, depth + 1);
        } else {
            object = &World::Current().CreateObject("Object", parent, true);
            // An object made from a template was already recorded by the inner call, so each
            // object is listed once.
            _created.push_back(object);
        }
        if (ownScope) scope = object;
        Override(node, *object, scope, depth);
        return *object;
    }

    // Runs once, after the last Build. Required fields are checked after all fields are read,
    // because a template may leave one for its user to fill in. Validators come last and see the
    // final values.
    void ApplyFields() {
        for (const auto& application : _applications) {
            // FindObject reads this while the fields are applied, so it has to change with each
            // application.
            _scope = application.scope;
            Apply(application);
        }
        for (const auto& application : _applications) CheckRequired(application);
        if (Application::InEditor())
            for (const auto& [component, type] : _components)
                for (const auto& check : type->validators) check(type->componentSelf(*component));
    }

    // A leading "/" searches the world, "." is the scope itself, and other text is looked up below
    // the scope. Without a scope, as in a scene's own objects, the text is looked up in the world.
    // For example, "Handle" inside a door template finds that door's own handle, however many
    // doors there are.
    SceneObject& FindObject(const Node& path) override {
        const std::string& text = FieldParse::Text(path);
        SceneObject* found = nullptr;
        if (text.starts_with('/'))
            found = World::Current().Find(std::string_view(text).substr(1));
        else if (_scope && text == ".")
            found = _scope;
        else if (_scope) {
            Transform* child = _scope->GetTransform().Find(text);
            found = child ? &child->Object() : nullptr;
        } else
            found = World::Current().Find(text);
        // An object on its way out counts as missing, so no new reference to it is made.
        if (!found || found->IsBeingDestroyed()) throw ContentError(path, "no object '" + text + "'");
        return *found;
    }

    std::shared_ptr<Asset> LoadAsset(const Node& path) override {
        return Rethrown(path, [&] { return Resources::Load(FieldParse::Text(path)); });
    }

    std::shared_ptr<const TemplateAsset> LoadTemplate(const Node& path) override {
        return Rethrown(path, [&] { return Resources::LoadTemplate(FieldParse::Text(path)); });
    }

    bool InEditor() const override { return Application::InEditor(); }

    /// Takes back everything built so far, after faulty content.
    void DestroyBuilt() {
        for (SceneObject* object : _created) World::Current().Destroy(*object);
        World::Current().CarryOutDestruction();
    }

private:
    // One block of fields waiting for the second pass. A component has several when a template and
    // its users each write to it, and their order in the queue is the order of reading.
    struct FieldsApplication {
        Component* component;
        const TypeInfo* type;
        const Node* fields;
        SceneObject* scope;
    };

    // Serves new objects and those a template has already made: what the node does not mention
    // stays as it is.
    void Override(const Node& node, SceneObject& object, SceneObject* scope, int depth) {
        for (const auto& [key, value] : node.entries)
            if (!ObjectKeys.contains(key)) throw ContentError(value, "an object has no '" + key + "'");
        // Done in the first pass because names are needed early: OverrideChild matches by them,
        // and paths in the second pass are looked up by them.
        SetPlacement(node, object);
        if (const Node* components = node.Find("components")) {
            if (!components->IsMap()) throw ContentError(*components, "expected components by type name");
            for (const auto& [key, fields] : components->entries) AddComponent(object, key, fields, scope);
        }
        if (const Node* children = node.Find("children")) {
            if (!children->IsSequence()) throw ContentError(*children, "expected a list of objects");
            for (const Node& child : children->items) OverrideChild(child, object, scope, depth);
        }
    }

    // A named child without a template changes the parent's first direct child of that name, if
    // there is one; otherwise a new object is built. If a template has a "Lamp", an entry with
    // that name and a position moves it, while an entry that also names a template adds another
    // object. A second plain entry of the same name in one list likewise changes the first one's
    // object.
    void OverrideChild(const Node& child, SceneObject& parent, SceneObject* scope, int depth) {
        const Node* name = child.IsMap() ? child.Find("name") : nullptr;
        if (name && !child.Find("template"))
            for (Transform* existing : parent.GetTransform().Children())
                if (existing->Object().Name() == FieldParse::Text(*name)) {
                    Override(child, existing->Object(), scope, depth);
                    return;
                }
        Build(child, &parent.GetTransform(), scope, false, depth);
    }

    void SetPlacement(const Node& node, SceneObject& object) {
        Transform& transform = object.GetTransform();
        for (const auto& [key, value] : node.entries) {
            if (key == "name") {
                object.SetName(FieldParse::Text(value));
            } else if (key == "active") {
                object.SetActive(FieldParse::Bool(value));
            } else if (key == "layer") {
                const long long layer = FieldParse::Integer(value);
                if (layer < 0 || layer > 31) throw ContentError(value, "a layer is from 0 to 31");
                object.SetLayer(static_cast<int>(layer));
            } else if (key == "position") {
                Vector3 position;
                FieldReader<Vector3>::Read(value, *this, position);
                transform.SetLocalPosition(position);
            } else if (key == "rotation") {
                Quaternion rotation;
                FieldReader<Quaternion>::Read(value, *this, rotation);
                transform.SetLocalRotation(rotation);
            } else if (key == "scale") {
                Vector3 scale;
                FieldReader<Vector3>::Read(value, *this, scale);
                transform.SetLocalScale(scale);
            }
        }
    }

    // Finds the component by its whole key, label included, so an override must repeat the key the
    // template used; a different label attaches another component. Fields are only queued here.
    void AddComponent(SceneObject& object, const std::string& key, const Node& fields, SceneObject* scope) {
        const TypeInfo* type = TypeRegistry::Current().Find(TypeOfKey(key));
        if (!type) throw ContentError(fields, "unknown type '" + TypeOfKey(key) + "'");
        if (!type->makeComponent) throw ContentError(fields, type->name + " is not a component");
        Component* component = nullptr;
        // Components that did not come from content have no key and are never matched.
        for (const auto& existing : object.Components())
            if (existing->_contentKey && *existing->_contentKey == key) component = existing.get();
        if (!component) {
            auto made = type->makeComponent();
            made->_contentKey = &SharedContentKey(key);
            component = &object.Attach(std::move(made));
            // Only newly made components are listed, so the validators run once for each, however
            // many overrides it has.
            _components.emplace_back(component, type);
        }
        _applications.push_back({component, type, &fields, scope});
    }

    void Apply(const FieldsApplication& application) {
        const Node& fields = *application.fields;
        // A component may be written without fields; CheckRequired still looks at it afterwards.
        if (fields.IsNull()) return;
        if (!fields.IsMap()) throw ContentError(fields, "expected the fields of " + application.type->name);
        void* self = application.type->componentSelf(*application.component);
        for (const auto& [name, value] : fields.entries) {
            // Handled before the lookup, since this switch belongs to every component and is not
            // among a type's fields.
            if (name == "enabled") {
                application.component->_enabled = FieldParse::Bool(value);
                continue;
            }
            const FieldInfo* field = application.type->FindField(name);
            if (!field) throw ContentError(value, application.type->name + " has no field '" + name + "'");
            // Null does not count as filling in a required field, not even to override a
            // template's value.
            if (field->required && value.IsNull())
                throw ContentError(value, application.type->name + " requires '" + name + "'");
            field->read(self, value, *this);
            // Names gather per component over all its applications, so a template and its override
            // can together supply what is required.
            _set[application.component].insert(name);
        }
    }

    void CheckRequired(const FieldsApplication& application) {
        const auto& set = _set[application.component];
        for (const auto& field : application.type->fields)
            if (field.required && !set.contains(field.name))
                throw ContentError(*application.fields,
                                   application.type->name + " requires '" + field.name + "'");
    }

    std::vector<FieldsApplication> _applications;
    std::vector<std::pair<Component*, const TypeInfo*>> _components;
    std::map<Component*, std::set<std::string>> _set;
    std::vector<std::shared_ptr<const TemplateAsset>> _templates;
    std::vector<SceneObject*> _created;
    SceneObject* _scope = nullptr;
};

namespace {
// Builds, sets the fields and wakes; on faulty content the half-built objects go again.
template <typename BuildRoots, typename BeforeWaking>
std::vector<SceneObject*> BuildAndWake(BuildRoots buildRoots, BeforeWaking beforeWaking) {
    ObjectBuilder builder;
    std::vector<SceneObject*> roots;
    try {
        buildRoots(builder, roots);
        builder.ApplyFields();
    } catch (...) {
        // Covers both passes and any exception, so a caller never sees a half-built tree.
        builder.DestroyBuilt();
        throw;
    }
    // The caller's last changes come after the fields and before waking, so components wake with
    // the final placement.
    beforeWaking(roots);
    World::Current().Awaken(roots);
    return roots;
}
}  // namespace

std::vector<SceneObject*> BuildScene(const Node& sceneFile) {
    if (!sceneFile.IsSequence() && !sceneFile.IsNull())
        throw ContentError(sceneFile, "a scene is a list of objects");
    return BuildAndWake(
        [&](ObjectBuilder& builder, std::vector<SceneObject*>& roots) {
            // All roots are built before any field is read, so an object may refer to one further
            // down the list.
            for (const Node& object : sceneFile.items)
                roots.push_back(&builder.Build(object, nullptr, nullptr, false, 0));
        },
        [](const std::vector<SceneObject*>&) {});
}

SceneObject& Instantiate(const TemplateAsset& source, const Placement& placement) {
    auto roots = BuildAndWake(
        [&](ObjectBuilder& builder, std::vector<SceneObject*>& roots) {
            roots.push_back(&builder.Build(source.Root(), placement.parent, nullptr, true, 0));
        },
        [&](const std::vector<SceneObject*>& roots) {
            Transform& transform = roots.front()->GetTransform();
            // A placement without a position or rotation leaves the template's own value.
            if (placement.position) transform.SetPosition(*placement.position);
            if (placement.rotation) transform.SetRotation(*placement.rotation);
        });
    return *roots.front();
}
