#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Sets the locale variables for a test (null unsets one) and puts back what was there.
class LocaleVariables {
public:
    LocaleVariables(const char* lcAll, const char* lcMessages, const char* lang, const char* language);
    /// LANG alone, with the variables that would outrank it cleared.
    explicit LocaleVariables(const char* lang) : LocaleVariables(nullptr, nullptr, lang, nullptr) {}
    ~LocaleVariables();
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};
