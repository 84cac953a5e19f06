/*
 * Turns content nodes into C++ values and looks up the descriptions that say which values a type
 * takes. ReadFields walks a map, looks each name up with FindField and calls that field's read
 * function, which ends in a FieldReader such as the ones for Color and Curve here; these in turn
 * rest on the FieldParse helpers. Bad content throws a ContentError built on the offending node,
 * so the readers have no error value to return. The registry owns its descriptions through the
 * name map, while the type map holds plain pointers to the same objects.
 */
#include "engine/scene/type.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/process_state.h"

namespace FieldParse {

// Returns a reference into the node, so the text lives only as long as the node does.
const std::string& Text(const Node& node) {
    if (!node.IsScalar()) throw ContentError(node, "expected a single value");
    return node.scalar;
}

bool Bool(const Node& node) {
    const std::string& text = Text(node);
    if (text == "true") return true;
    if (text == "false") return false;
    throw ContentError(node, "expected true or false, not '" + text + "'");
}

// Parses the whole text or fails: from_chars takes a leading minus but no plus sign or blanks, and
// stopping early counts as an error. For "3.5" it reads 3 and stops at the point, so ptr is not
// end and the node is refused.
long long Integer(const Node& node) {
    const std::string& text = Text(node);
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) throw ContentError(node, "the number is too large");
    if (error != std::errc() || ptr != end)
        throw ContentError(node, "expected a whole number, not '" + text + "'");
    return value;
}

double Real(const Node& node) {
    const std::string& text = Text(node);
    double value = 0;
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    // from_chars reads "inf" and "nan" successfully, so they have to be refused by the isfinite
    // test.
    if (error != std::errc() || ptr != end || !std::isfinite(value))
        throw ContentError(node, "expected a number, not '" + text + "'");
    return value;
}

// Wants exactly count numbers, or with orFewer anything from two up to count. A caller with a
// higher minimum, such as the three of a colour, must check the size itself.
std::vector<float> Reals(const Node& node, std::size_t count, bool orFewer) {
    if (!node.IsSequence() || node.items.size() > count || node.items.size() < (orFewer ? 2 : count))
        throw ContentError(node, fmt::format("expected a list of {} numbers", count));
    std::vector<float> values;
    for (const Node& item : node.items) values.push_back(static_cast<float>(Real(item)));
    return values;
}

}  // namespace FieldParse

void FieldReader<Color>::Read(const Node& node, FieldContext&, Color& out) {
    if (node.IsScalar() && node.scalar.starts_with('#')) {
        const std::string hex = node.scalar.substr(1);
        unsigned value = 0;
        auto [ptr, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        if (error != std::errc() || ptr != hex.data() + hex.size() || (hex.size() != 6 && hex.size() != 8))
            throw ContentError(node, "expected a colour as #rrggbb or #rrggbbaa");
        // Six digits get an opaque alpha byte so that both lengths unpack alike: "#ff8000" gives
        // 0xff8000, then 0xff8000ff, and so red 1, green 128/255, blue 0 and alpha 1.
        if (hex.size() == 6) value = (value << 8) | 0xff;
        out = {((value >> 24) & 0xff) / 255.f, ((value >> 16) & 0xff) / 255.f, ((value >> 8) & 0xff) / 255.f,
               (value & 0xff) / 255.f};
        return;
    }
    auto v = FieldParse::Reals(node, 4, true);
    if (v.size() < 3)
        throw ContentError(node, "expected a colour as #rrggbb or a list of three or four numbers");
    out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.f};
}

void FieldReader<Curve>::Read(const Node& node, FieldContext&, Curve& out) {
    if (node.IsNull()) {
        out = Curve();
        return;
    }
    if (!node.IsSequence()) throw ContentError(node, "expected a list of keys");
    // A single key that is not a pair turns smoothing off for the whole curve; keys given as pairs
    // then keep the tangents a new Keyframe starts with.
    bool smooth = true;
    std::vector<Keyframe> keys;
    for (const Node& item : node.items) {
        if (item.IsSequence()) {
            auto v = FieldParse::Reals(item, 2);
            keys.push_back({v[0], v[1]});
            continue;
        }
        smooth = false;
        Keyframe key;
        for (const auto& [name, value] : item.entries) {
            // A throw in the last branch has no value, so the whole expression stays an lvalue
            // that the reference can bind to.
            float& target = name == "time"    ? key.time
                            : name == "value" ? key.value
                            : name == "in"    ? key.inTangent
                            : name == "out"   ? key.outTangent
                                              : throw ContentError(value, "a key has no '" + name + "'");
            target = static_cast<float>(FieldParse::Real(value));
        }
        keys.push_back(key);
    }
    if (smooth) {
        std::vector<std::pair<float, float>> points;
        points.reserve(keys.size());
        for (const Keyframe& key : keys) points.emplace_back(key.time, key.value);
        out = Curve::Smooth(points);
    } else {
        out = Curve(std::move(keys));
    }
}

// Both bounds are inclusive and either may be absent, in which case its place in the message stays
// empty: -1 against a minimum of 0.5 alone reports the range as [0.5, ].
void TypeDetail::CheckLimits(const Node& node, double value, const FieldLimits& limits) {
    if ((limits.min && value < *limits.min) || (limits.max && value > *limits.max))
        throw ContentError(node, fmt::format("{} is out of range [{}, {}]", node.scalar,
                                             limits.min ? fmt::to_string(*limits.min) : "",
                                             limits.max ? fmt::to_string(*limits.max) : ""));
}

// The first match wins, so where a type and a base it inherits describe the same name, the one
// described earlier is used. The result points into the vector and is lost if fields are added.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& info : fields)
        if (info.name == field) return &info;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    for (const auto& info : operations)
        if (info.name == operation) return &info;
    return nullptr;
}

TypeRegistry& TypeRegistry::Current() {
    static Static<TypeRegistry> registry;
    return *registry;
}

TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    // Taken before the move and still good after it, because moving the unique_ptr does not move
    // the TypeInfo it points to.
    TypeInfo& inserted = *info;
    _byType[inserted.type] = &inserted;
    _byName[inserted.name] = std::move(info);
    return inserted;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

// typeid on a reference gives the dynamic type, so the lookup is by the component's exact class.
// The leading :: is needed because the registry has a member template called Component.
const TypeInfo* TypeRegistry::Find(const ::Component& component) const { return Find(typeid(component)); }

std::string TypeRegistry::NameOf(const std::type_info& type) const {
    const TypeInfo* info = Find(type);
    return info ? info->name : type.name();
}

// Fields are applied in content order, so a throw part way leaves the earlier ones already set. A
// name goes into setFields only once its value has been read.
void ReadFields(const TypeInfo& info, void* self, const Node& map, FieldContext& context,
                std::vector<std::string>* setFields) {
    if (!map.IsMap()) throw ContentError(map, "expected the fields of " + info.name);
    for (const auto& [name, value] : map.entries) {
        const FieldInfo* field = info.FindField(name);
        if (!field) throw ContentError(value, info.name + " has no field '" + name + "'");
        if (field->required && value.IsNull())
            throw ContentError(value, info.name + " requires '" + name + "'");
        field->read(self, value, context);
        if (setFields) setFields->push_back(name);
    }
    // The loop above sees only the names that are present; a required field left out altogether is
    // caught here.
    for (const FieldInfo& field : info.fields)
        if (field.required && !map.Find(field.name))
            throw ContentError(map, info.name + " requires '" + field.name + "'");
}
