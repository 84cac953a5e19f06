#pragma once

#include <optional>
#include <string>

// The game's readers of untrusted text, as the fuzzers and their regression tests drive them. Each
// reads the text the way the game does and throws std::logic_error when what it read does not come
// back the same after writing it again.

/// Reads the text as each saved record: items, stacks, inventories, world items and lists of IDs.
/// True when at least one reader took it.
bool ReadSavedRecords(const std::string& text);

/// Reads the text as the text table, and as a spreadsheet answer that fills it. True when either took it.
bool ReadTextTable(const std::string& text);

/// Builds the text as a scene (a list of objects) or a template (one object) in the running engine, then
/// takes down what it built. The content error that refused it, or nothing when it built.
std::optional<std::string> BuildSceneText(const std::string& text);
