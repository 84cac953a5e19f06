/*
 * Fetches a sheet of texts as JSON and turns it into the game's text table, in the editor only.
 * LoadLocalizationData checks that a load may start, LoadRoutine waits for the answer, and Store
 * parses it and hands the table to LocalizationManager. The parsing steps report a bad sheet by
 * throwing std::runtime_error, which Store catches and logs, so the old table stays in use.
 */
#include "game/localization/localization_web_loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/services/web_request.h"

using Json = nlohmann::json;

namespace {
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Columns may differ in length: each row is widened to the full number of columns, and cells
// missing from a short column stay empty. Columns {Key, a, b} and {English, x} become rows {Key,
// English}, {a, x} and {b, empty}.
std::vector<std::vector<std::string>> Transposed(const std::vector<std::vector<std::string>>& columns) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t column = 0; column < columns.size(); ++column)
        for (std::size_t row = 0; row < columns[column].size(); ++row) {
            if (rows.size() <= row) rows.resize(row + 1);
            rows[row].resize(columns.size());
            rows[row][column] = columns[column][row];
        }
    return rows;
}

// The first cell stands above the keys and is not checked, so languages[0] belongs to cell 1. The
// error counts cells from one, as a reader of the sheet would.
std::vector<SystemLanguage> HeaderLanguages(const std::vector<std::string>& header) {
    std::vector<SystemLanguage> languages;
    for (std::size_t i = 1; i < header.size(); ++i) {
        SystemLanguage language{};
        if (!ParseLanguageName(header[i], language))
            throw std::runtime_error("the header's cell " + std::to_string(i + 1) + ", '" + header[i] +
                                     "', is not a language");
        languages.push_back(language);
    }
    return languages;
}
}  // namespace

SheetJSONResponse SheetJSONResponse::Parse(const std::string& json) {
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object()) throw std::runtime_error("the answer is not a JSON object");
    SheetJSONResponse response;
    if (root.contains("range") && root["range"].is_string()) response.range = root["range"];
    if (root.contains("majorDimension") && root["majorDimension"].is_string())
        response.majorDimension = root["majorDimension"];
    if (!root.contains("values") || !root["values"].is_array())
        throw std::runtime_error("the answer has no 'values' list");
    for (const Json& line : root["values"]) {
        if (!line.is_array()) throw std::runtime_error("a line of 'values' is not a list");
        auto& cells = response.values.emplace_back();
        for (const Json& cell : line)
            cells.push_back(cell.is_string() ? cell.get<std::string>() : cell.dump());
    }
    return response;
}

LocalizationData SheetJSONResponse::ToLocalizationData() const {
    if (!majorDimension.empty() && majorDimension != "ROWS" && majorDimension != "COLUMNS")
        throw std::runtime_error("majorDimension is '" + majorDimension + "', not ROWS or COLUMNS");
    const auto rows = majorDimension == "COLUMNS" ? Transposed(values) : values;
    if (rows.empty()) throw std::runtime_error("the sheet is empty");
    const std::vector<SystemLanguage> languages = HeaderLanguages(rows.front());
    LocalizationData data;
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const auto& cells = rows[line];
        // A skipped line leaves no item behind. Two lines with the same key both stay, and lookups
        // then find the first.
        if (cells.empty() || IsBlank(cells.front())) continue;
        TextItem& item =
            data.LocalizationItems.emplace_back(cells.front(), std::map<SystemLanguage, std::string>{});
        // The shift by one pairs a cell with its header language. A line shorter than the header
        // simply lacks the last texts, and cells past the header are ignored.
        for (std::size_t i = 1; i < cells.size() && i <= languages.size(); ++i)
            if (!cells[i].empty()) item.Texts[languages[i - 1]] = cells[i];
    }
    return data;
}

void LocalizationWebToLocalLoader::Describe(Type<LocalizationWebToLocalLoader>& type) {
    type.Field("sheetUrl", &LocalizationWebToLocalLoader::sheetUrl)
        .Operation("LoadLocalizationData", &LocalizationWebToLocalLoader::LoadLocalizationData);
}

void LocalizationWebToLocalLoader::LoadLocalizationData() {
    if (!Application::InEditor()) {
        Log::Error("{}: the text table is loaded from the web only in the editor", Component::Describe());
        return;
    }
    if (sheetUrl.empty()) {
        Log::Error("{}: no sheetUrl to load the text table from", Component::Describe());
        return;
    }
    if (WebRequest::Offline()) {
        Log::Error("{}: the game is offline, so the text table was not loaded from {}", Component::Describe(),
                   sheetUrl);
        return;
    }
    if (_loading) {
        Log::Warning("{}: the text table is loading already", Component::Describe());
        return;
    }
    StartRoutine(LoadRoutine());
}

Routine LocalizationWebToLocalLoader::LoadRoutine() {
    _loading = true;
    auto request = WebRequest::Get(sheetUrl);
    // The lambda may hold request by reference because the local lives in the coroutine's frame,
    // which lasts across the wait.
    co_await Until([&request] { return request->IsDone(); });
    // Cleared before the result is looked at, so a failed request does not block the next load.
    _loading = false;
    if (request->GetResult() != WebRequest::Result::Success) {
        // A response code of 0 is reported as no connection, any other as a status.
        Log::Error("{}: the sheet at {} did not answer ({})", Component::Describe(), sheetUrl,
                   request->ResponseCode() ? "status " + std::to_string(request->ResponseCode())
                                           : std::string("no connection"));
        co_return;
    }
    Store(request->Text());
}

// Parsing finishes before the manager is called, so a sheet that is refused halfway changes
// nothing.
void LocalizationWebToLocalLoader::Store(const std::string& json) const {
    LocalizationData data;
    try {
        data = SheetJSONResponse::Parse(json).ToLocalizationData();
    } catch (const std::runtime_error& error) {
        Log::Error("{}: the sheet at {} is not a text table: {}", Component::Describe(), sheetUrl,
                   error.what());
        return;
    }
    // Counted before the move, which gives the items away.
    const std::size_t count = data.LocalizationItems.size();
    // On false UpdateLocalizationData has already logged the reason, so nothing is added here.
    if (LocalizationManager::UpdateLocalizationData(std::move(data)))
        Log::Info("the text table now holds the {} keys of the sheet at {}", count, sheetUrl);
}
