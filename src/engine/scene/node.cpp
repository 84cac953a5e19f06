#include "engine/scene/node.h"

#include <fmt/format.h>

const Node* Node::Find(std::string_view key) const {
    for (const auto& [name, value] : entries)
        if (name == key) return &value;
    return nullptr;
}

std::string Node::Where() const { return fmt::format("{}:{}", file ? *file : std::string("?"), line); }

ContentError::ContentError(const Node& at, const std::string& cause)
    : std::runtime_error(fmt::format("{}: {}", at.Where(), cause)) {}
