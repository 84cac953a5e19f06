#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct NodeEntry;

/// A value read from a content file, with the place it was written: null, a scalar text, a
/// sequence or a map whose keys keep their written order.
class Node {
public:
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    std::vector<Node> items;
    std::vector<NodeEntry> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }
    const Node* Find(std::string_view key) const;
    /// "file:line", for error lines.
    std::string Where() const;
};

/// One key of a map with its value.
struct NodeEntry {
    std::string key;
    Node value;
};

/// A fault in the game's content: stops the load with the file, line and cause.
class ContentError : public std::runtime_error {
public:
    ContentError(const Node& at, const std::string& cause);
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};
