#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/node.h"

/// Reads a YAML file into a node tree. `shownName` is how error lines name the file.
Node ReadYamlFile(const std::filesystem::path& file, const std::string& shownName);
/// Reads YAML text; for tests and small inline content.
Node ReadYamlText(const std::string& text, const std::string& shownName);
