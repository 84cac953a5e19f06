/*
 * Parses YAML with yaml-cpp and copies the result into the engine's own node tree, so callers
 * never handle the library's types. Both entry points feed a stream to one parser, and syntax
 * errors and broken limits alike leave as ContentError.
 */
#include "engine/content/yaml_reader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

namespace {
// An alias repeats the part it names, and may name a part from inside it: without these bounds a short
// file could fill the memory or run the copy in circles. Shipped files stay far below both.
constexpr int MaxDepth = 100;
// Keys count too: a map of two plain entries uses five values, itself, two keys and two contents.
constexpr std::size_t MaxValues = 100'000;

// One instance serves a whole tree, so the count adds up across branches and the nodes share a
// single file name string.
struct Conversion {
    std::shared_ptr<const std::string> file;
    std::size_t values = 0;
};

Node Convert(const YAML::Node& yaml, Conversion& conversion, int depth) {
    Node node;
    node.file = conversion.file;
    // yaml-cpp counts lines from 0, error lines from 1.
    node.line = yaml.Mark().line + 1;
    // The root is at depth 0, so depth 100 still passes and 101 throws.
    if (depth > MaxDepth) throw ContentError(node, fmt::format("values nest more than {} deep", MaxDepth));
    if (++conversion.values > MaxValues)
        throw ContentError(node, fmt::format("more than {} values, counting each alias in full", MaxValues));
    switch (yaml.Type()) {
        case YAML::NodeType::Scalar:
            node.kind = Node::Kind::Scalar;
            // yaml-cpp tags a quoted scalar "!", so the check after the switch leaves a quoted
            // "null" as text while a bare one becomes Null.
            node.scalar = yaml.Scalar();
            break;
        case YAML::NodeType::Sequence:
            node.kind = Node::Kind::Sequence;
            for (const auto& item : yaml) node.items.push_back(Convert(item, conversion, depth + 1));
            break;
        case YAML::NodeType::Map:
            node.kind = Node::Kind::Map;
            for (const auto& entry : yaml) {
                Node key = Convert(entry.first, conversion, depth + 1);
                if (!key.IsScalar()) throw ContentError(key, "a key must be a single word");
                // Checked before the value is converted, so the error points at the second key.
                if (node.Find(key.scalar)) throw ContentError(key, "'" + key.scalar + "' is given twice");
                node.entries.push_back({key.scalar, Convert(entry.second, conversion, depth + 1)});
            }
            break;
        default: node.kind = Node::Kind::Null; break;
    }
    // An explicit null ("~" or "null") reads as nothing, like an empty value.
    if (node.IsScalar() && yaml.Tag() != "!" && (node.scalar == "~" || node.scalar == "null"))
        node.kind = Node::Kind::Null;
    return node;
}

Node Parse(std::istream& input, const std::string& shownName) {
    Conversion conversion{.file = std::make_shared<const std::string>(shownName)};
    try {
        return Convert(YAML::Load(input), conversion, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(shownName + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}
}  // namespace

Node ReadYamlFile(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw ContentError(shownName + ": cannot be read");
    return Parse(input, shownName);
}

Node ReadYamlText(const std::string& text, const std::string& shownName) {
    std::istringstream input(text);
    return Parse(input, shownName);
}
