/*
 * Writes and reads the text records of items, stacks, inventories and world items. Records nest as
 * quoted strings: a stack record carries an item record as one string, so each read peels off one
 * layer and leaves the inner text to the next reader. Item and stack records and string lists are
 * indented with lighter escaping; inventory and world item records are compact standard JSON.
 * Reading first brings the text into standard form, then streams it through a reader that collects
 * members or entries, and judges completeness last. Inventory and list readings also hand out what
 * preceded an error.
 */
#include "game/inventory/save_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

namespace {
using Json = nlohmann::json;

// ---- Writing

enum class Escapes { Indented, Standard };

// A JSON string. The indented form escapes only seven characters, NUL as \0, and writes every other one
// as it is; the standard form escapes every control character. Text that is not UTF-8 stays byte for
// byte in both.
std::string Quoted(std::string_view text, Escapes escapes) {
    const bool standard = escapes == Escapes::Standard;
    std::string out = "\"";
    // Works byte by byte. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they
    // match no case and pass through unchanged.
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += standard ? "\\u0000" : "\\0"; break;
            default:
                // The cast matters where char is signed: a byte such as 0xC3 is negative there and
                // would count as below 0x20.
                if (standard && static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

std::string IndentedString(std::string_view text) { return Quoted(text, Escapes::Indented); }

struct WrittenMember {
    std::string_view key;
    std::string value;  // already written
};

// Quotes only the keys. Values go in as they are, so a caller must pass strings already quoted and
// escaped.
std::string IndentedRecord(std::initializer_list<WrittenMember> members) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : members) {
        out += first ? "\n    " : ",\n    ";
        out += IndentedString(key) + ": " + value;
        first = false;
    }
    return out + "\n}";
}

// ---- Reading

// The indented form's `\0` and its raw control characters are not standard JSON: turn them into
// standard escapes, inside strings only.
std::string Standardized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            inString = c == '"';
            out += c;
        } else if (c == '\\' && i + 1 < text.size()) {
            out += text[i + 1] == '0' ? std::string("\\u0000") : std::string{c, text[i + 1]};
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            // Only an unescaped quote closes the string. A lone backslash at the very end of the
            // text also lands here and is copied for the parser to refuse.
            inString = c != '"';
            out += c;
        }
    }
    return out;
}

// One member of a record's top level. Nested objects are not looked into; an array's strings are kept.
struct Member {
    enum class Kind { Null, Integer, String, Array, Other } kind = Kind::Other;
    std::optional<int> integer;  // absent when the number does not fit
    std::string text;
    std::vector<std::optional<std::string>> items;  // absent where an element is no string
};

// Reads the members of a top-level object as they stream past, so that neither the depth nor the size
// of what it skips costs more than one pass, and a record cut short keeps what came before the cut.
class TopLevelReader final : public nlohmann::json_sax<Json> {
public:
    bool isObject = false;
    std::map<std::string, Member, std::less<>> members;

    bool null() override { return Other(Member::Kind::Null); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // The parser reports non-negative integers as unsigned 64-bit values. One too large for
        // int is passed on as the largest signed value, which Integer leaves unset: 3000000000
        // gives an integer member without a number.
        const bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max());
        return Integer(fits ? static_cast<number_integer_t>(value)
                            : std::numeric_limits<number_integer_t>::max());
    }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool string(string_t& value) override {
        // Depth 2 with _inArray set means directly inside an array that is a top-level member.
        // Strings deeper down go to Place and are dropped.
        if (_depth == 2 && _inArray)
            members[*_key].items.emplace_back(std::move(value));
        else if (Member* member = Place(Member::Kind::String))
            member->text = std::move(value);
        return true;
    }
    bool key(string_t& value) override {
        // Keys of nested objects are ignored, so an inner ID cannot stand in for the record's own.
        if (_depth == 1) _key = std::move(value);
        return true;
    }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Ends the parse without an exception: sax_parse returns false, and the members gathered
        // so far stay in the reader.
        return false;
    }

private:
    // The member that a value at the current place sets, or null for a value deeper down. An element of
    // a top-level array that is no string counts as an absent entry.
    Member* Place(Member::Kind kind) {
        // No key is set when the outermost value is an array, so the elements of such a text set
        // no member.
        if (_depth == 1 && _key) {
            Member& member = members[*_key];
            // A repeated key starts afresh: the last value wins, and no items of an earlier array
            // remain.
            member = Member{.kind = kind};
            return &member;
        }
        if (_depth == 2 && _inArray) members[*_key].items.emplace_back(std::nullopt);
        return nullptr;
    }
    bool Other(Member::Kind kind = Member::Kind::Other) {
        Place(kind);
        return true;
    }
    bool Integer(number_integer_t value) {
        Member* member = Place(Member::Kind::Integer);
        if (member && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            member->integer = static_cast<int>(value);
        return true;
    }
    bool Open(bool array) {
        if (_depth == 0) {
            isObject = !array;
        } else {
            // Worked out before the depth changes. A container nested in a top-level array must
            // leave _inArray alone, as the strings after it still belong to that array.
            const bool member = _depth == 1 && _key;
            Place(array ? Member::Kind::Array : Member::Kind::Other);
            if (member) _inArray = array;
        }
        ++_depth;
        return true;
    }
    bool Close() {
        // Only the return to depth 1 ends the member's array; closing a container inside it goes
        // from 3 to 2.
        if (--_depth == 1) _inArray = false;
        return true;
    }

    int _depth = 0;
    std::optional<std::string> _key;
    bool _inArray = false;
};

// The members of a record; `complete` says whether the whole text was one well-formed JSON value.
struct ReadRecord {
    bool complete = false;
    bool isObject = false;
    std::map<std::string, Member, std::less<>> members;

    // A member of another kind gives null just like a missing one; a caller that must tell them
    // apart looks into members itself. The pointer leads into this record and is valid only while
    // the record lives.
    const Member* Find(std::string_view key, Member::Kind kind) const {
        auto it = members.find(key);
        return it != members.end() && it->second.kind == kind ? &it->second : nullptr;
    }
};

// The elements of a top-level list: strings are kept, anything else counts as an absent entry.
class ListReader final : public nlohmann::json_sax<Json> {
public:
    bool isArray = false;
    std::vector<std::optional<std::string>> entries;

    bool null() override { return Element(); }
    bool boolean(bool) override { return Element(); }
    bool number_integer(number_integer_t) override { return Element(); }
    bool number_unsigned(number_unsigned_t) override { return Element(); }
    bool number_float(number_float_t, const string_t&) override { return Element(); }
    bool binary(binary_t&) override { return Element(); }
    bool string(string_t& value) override {
        if (InList()) entries.emplace_back(std::move(value));
        return true;
    }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool InList() const { return _depth == 1 && isArray; }
    bool Element() {
        if (InList()) entries.emplace_back(std::nullopt);
        return true;
    }
    bool Open(bool array) {
        if (_depth == 0) isArray = array;
        // Counted before the depth grows, so a nested container adds one absent entry and its
        // contents add none: ["a", 5, ["b"]] gives "a", absent, absent. For the outermost value
        // the depth is still 0 and nothing is added.
        Element();
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

// A world item record: the item record's text and the two vectors, each member found by key.
class WorldItemReader final : public nlohmann::json_sax<Json> {
public:
    using Axes = std::array<std::optional<float>, 3>;

    bool isObject = false;
    std::optional<std::string> instanceData;
    std::map<std::string, Axes, std::less<>> vectors;

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    // A coordinate written without a fraction arrives as an integer, so both integer forms count
    // as coordinates too.
    bool number_integer(number_integer_t value) override { return Number(static_cast<float>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<float>(value)); }
    // Read from the digits themselves, so that a written float comes back as the very same float.
    bool number_float(number_float_t, const string_t& digits) override {
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // A number beyond the range of float, such as 1e99, fails here and sets no axis.
        const bool whole = error == std::errc() && end == digits.data() + digits.size();
        return whole ? Number(value) : Scalar();
    }
    bool binary(binary_t&) override { return Scalar(); }
    bool string(string_t& value) override {
        // Must come first: it clears the member's former value and would otherwise wipe the text
        // stored next.
        Scalar();
        if (_depth == 1 && _key == "InstanceData") instanceData = std::move(value);
        return true;
    }
    bool key(string_t& value) override {
        // Two levels of names are tracked: the member at depth 1 and the axis at depth 2.
        if (_depth == 1)
            _key = std::move(value);
        else if (_depth == 2)
            _axis = std::move(value);
        return true;
    }
    bool start_object(std::size_t) override {
        if (_depth == 0) isObject = true;
        if (_depth == 1) {
            Scalar();
            if (_key == "Position" || _key == "Rotation") {
                // A repeated vector starts with no axes, so the axes of two objects are not mixed.
                // The pointer stays valid while the object is read, because map elements do not
                // move and Scalar erases only at depth 1.
                vectors[_key] = Axes{};
                _vector = &vectors[_key];
            }
        }
        ++_depth;
        return true;
    }
    bool start_array(std::size_t) override {
        // An array in place of a vector removes the vector and leaves _vector null, so its numbers
        // are ignored.
        Scalar();
        ++_depth;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // A value at the top level replaces whatever its key held before.
    bool Scalar() {
        if (_depth == 1) {
            if (_key == "InstanceData") instanceData.reset();
            vectors.erase(_key);
        }
        return true;
    }
    bool Number(float value) {
        // At depth 1 the number replaces a member; inside a vector this call does nothing and the
        // axis is set below.
        Scalar();
        static constexpr std::array<std::string_view, 3> names{"x", "y", "z"};
        if (_depth == 2 && _vector && std::isfinite(value))
            for (std::size_t i = 0; i < names.size(); ++i)
                if (_axis == names[i]) (*_vector)[i] = value;
        return true;
    }
    bool Close() {
        // Without this, an x in a later object of another name would still land in the vector read
        // before.
        if (--_depth == 1) _vector = nullptr;
        return true;
    }

    int _depth = 0;
    std::string _key;
    std::string _axis;
    Axes* _vector = nullptr;
};

// Members are handed over even when the parse failed, so a caller that needs a whole record has to
// check complete.
ReadRecord ReadTopLevel(const std::string& text) {
    TopLevelReader reader;
    const std::string standard = Standardized(text);
    const bool complete = Json::sax_parse(standard, &reader);
    return {complete, reader.isObject, std::move(reader.members)};
}
}  // namespace

// Empty text counts as blank. Characters are taken as unsigned because std::isspace is undefined
// for negative values other than EOF.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// An empty list is [] on one line; otherwise each entry starts a line of its own, indented by four
// spaces.
std::string WriteStringList(const std::vector<std::string>& entries) {
    if (entries.empty()) return "[]";
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + IndentedString(entries[i]);
    return out + "\n]";
}

std::optional<std::vector<std::string>> ReadStringList(const std::string& text) {
    Inventory::WorldItemsListReading reading = Inventory::WorldItemsListReading::Read(text);
    if (!reading.wellFormed) return std::nullopt;
    std::vector<std::string> entries;
    // The entries can be dereferenced unchecked, since wellFormed is true only when every one is
    // present.
    for (std::optional<std::string>& entry : reading.entries) entries.push_back(std::move(*entry));
    return entries;
}

// Missing own state is written as a bare null and reads back as absent; an empty state is written
// as two quotes and reads back as an empty string.
std::string ItemInstanceSaveData::Write() const {
    return IndentedRecord(
        {{"ID", IndentedString(ID)},
         {"InstanceSpecificData", InstanceSpecificData ? IndentedString(*InstanceSpecificData) : "null"}});
}

std::optional<ItemInstanceSaveData> ItemInstanceSaveData::Read(const std::string& text) {
    const ReadRecord record = ReadTopLevel(text);
    const Member* id = record.Find("ID", Member::Kind::String);
    if (!record.complete || !record.isObject || !id) return std::nullopt;
    ItemInstanceSaveData data{.ID = id->text};
    // A missing member and a null both mean no own state. Any other kind, such as a number, makes
    // the whole record unreadable.
    if (const Member* own = record.Find("InstanceSpecificData", Member::Kind::String))
        data.InstanceSpecificData = own->text;
    else if (record.members.contains("InstanceSpecificData") &&
             !record.Find("InstanceSpecificData", Member::Kind::Null))
        return std::nullopt;
    return data;
}

std::string ItemsVolumeSaveData::Write() const {
    return IndentedRecord({{"Count", std::to_string(Count)}, {"InstanceData", IndentedString(InstanceData)}});
}

std::optional<ItemsVolumeSaveData> ItemsVolumeSaveData::Read(const std::string& text) {
    const ReadRecord record = ReadTopLevel(text);
    const Member* count = record.Find("Count", Member::Kind::Integer);
    const Member* instance = record.Find("InstanceData", Member::Kind::String);
    // The pointer count is tested before its integer is looked at. A Count of 2.5 is no integer
    // member and one beyond int carries no number, so both are refused; zero and negative counts
    // pass here and are left to the caller.
    if (!record.complete || !record.isObject || !count || !count->integer || !instance) return std::nullopt;
    return ItemsVolumeSaveData{.Count = *count->integer, .InstanceData = instance->text};
}

std::string InventoryModelSaveData::Write() const {
    // A doubled brace in the format string stands for a single one, so two slots begin as
    // {"slotsCount":2,"slotsData":[.
    std::string out = fmt::format("{{\"slotsCount\":{},\"slotsData\":[", slotsCount);
    for (std::size_t i = 0; i < slotsData.size(); ++i)
        out += (i ? "," : "") + Quoted(slotsData[i], Escapes::Standard);
    return out + "]}";
}

InventoryModelSaveReading InventoryModelSaveReading::Read(const std::string& text) {
    ReadRecord record = ReadTopLevel(text);
    InventoryModelSaveReading reading;
    const Member* count = record.Find("slotsCount", Member::Kind::Integer);
    // Taken over even from a damaged record. When the text is cut inside the array, the count
    // written ahead of it and the entries before the cut are still handed out.
    if (count) reading.slotsCount = count->integer;
    if (const Member* entries = record.Find("slotsData", Member::Kind::Array))
        reading.slotsData = entries->items;
    // Tells whether the record was whole. The number of entries is not compared with slotsCount,
    // and an entry that was no string does not clear the flag.
    reading.wellFormed = record.complete && record.isObject && count && count->integer &&
                         record.Find("slotsData", Member::Kind::Array);
    return reading;
}

namespace Inventory {
namespace {
// JSON has no form for infinity or NaN, so such a value is written as 0.
std::string Number(float value) { return std::isfinite(value) ? fmt::format("{}", value) : "0"; }

std::string CompactVector(const Vector3& v) {
    return fmt::format("{{\"x\":{},\"y\":{},\"z\":{}}}", Number(v.x), Number(v.y), Number(v.z));
}

std::optional<Vector3> Whole(const std::map<std::string, WorldItemReader::Axes, std::less<>>& vectors,
                             std::string_view key) {
    const auto it = vectors.find(key);
    if (it == vectors.end()) return std::nullopt;
    const auto& [x, y, z] = it->second;
    // All or nothing: a vector that has only x and y counts as missing.
    if (!x || !y || !z) return std::nullopt;
    return Vector3(*x, *y, *z);
}
}  // namespace

std::string WorldItemSaveData::Write() const {
    // Standard escaping turns the line breaks of the indented item record into \n, so the world
    // item record stays on one line.
    return "{\"InstanceData\":" + Quoted(InstanceData, Escapes::Standard) +
           ",\"Position\":" + CompactVector(Position) + ",\"Rotation\":" + CompactVector(Rotation) + "}";
}

std::optional<WorldItemSaveData> WorldItemSaveData::Read(const std::string& text) {
    WorldItemReader reader;
    const bool complete = Json::sax_parse(Standardized(text), &reader);
    const auto position = Whole(reader.vectors, "Position");
    const auto rotation = Whole(reader.vectors, "Rotation");
    // A world item is read whole or not at all, so the optionals can be dereferenced below.
    if (!complete || !reader.isObject || !reader.instanceData || !position || !rotation) return std::nullopt;
    return WorldItemSaveData{
        .InstanceData = *reader.instanceData, .Position = *position, .Rotation = *rotation};
}

WorldItemsListReading WorldItemsListReading::Read(const std::string& text) {
    ListReader reader;
    const bool complete = Json::sax_parse(Standardized(text), &reader);
    // Members are initialised in the order written, so the entries are checked before they are
    // moved out. An empty list is well formed. The entries are handed out in either case, with
    // absent ones where an element was no string.
    return {.wellFormed = complete && reader.isArray &&
                          std::all_of(reader.entries.begin(), reader.entries.end(),
                                      [](const auto& entry) { return entry.has_value(); }),
            .entries = std::move(reader.entries)};
}

}  // namespace Inventory
