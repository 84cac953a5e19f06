/*
 * Swaps four locale environment variables for the object's lifetime: the constructor notes each
 * old value before it writes the new one, and the destructor writes the notes back.
 */
#include "support/locale_variables.h"

#include <cstdlib>

namespace {
void Set(const std::string& name, const char* value) {
    if (value)
        setenv(name.c_str(), value, 1);
    else
        unsetenv(name.c_str());
}
}  // namespace

LocaleVariables::LocaleVariables(const char* lcAll, const char* lcMessages, const char* lang,
                                 const char* language) {
    for (auto [name, value] :
         {std::pair{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LANGUAGE", language}}) {
        const char* old = std::getenv(name);
        // Copied, since setenv may overwrite what getenv points to; nullopt marks a variable to
        // unset again.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Set(name, value);
    }
}

LocaleVariables::~LocaleVariables() {
    for (const auto& [name, value] : _saved) Set(name, value ? value->c_str() : nullptr);
}
