#include "engine/content/yaml_reader.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

namespace {
Node Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
    Node node;
    node.file = file;
    node.line = yaml.Mark().line + 1;
    switch (yaml.Type()) {
        case YAML::NodeType::Scalar:
            node.kind = Node::Kind::Scalar;
            node.scalar = yaml.Scalar();
            break;
        case YAML::NodeType::Sequence:
            node.kind = Node::Kind::Sequence;
            for (const auto& item : yaml) node.items.push_back(Convert(item, file));
            break;
        case YAML::NodeType::Map:
            node.kind = Node::Kind::Map;
            for (const auto& entry : yaml) {
                Node key = Convert(entry.first, file);
                if (!key.IsScalar()) throw ContentError(key, "a key must be a single word");
                if (node.Find(key.scalar)) throw ContentError(key, "'" + key.scalar + "' is given twice");
                node.entries.push_back({key.scalar, Convert(entry.second, file)});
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
    auto file = std::make_shared<const std::string>(shownName);
    try {
        return Convert(YAML::Load(input), file);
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
