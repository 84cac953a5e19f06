#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "game/localization/localization_manager.h"

/// A spreadsheet service's answer for a range of cells: the rows (or columns) of cell texts.
struct SheetJSONResponse {
    std::string range;
    std::string majorDimension;  ///< "ROWS" or "COLUMNS"; empty means rows.
    std::vector<std::vector<std::string>> values;

    /// Reads the answer's JSON; throws std::runtime_error, saying why, when it is not such an answer.
    static SheetJSONResponse Parse(const std::string& json);
    /// The text table in the sheet: a header of "Key" and language names, then a key and its texts on
    /// each line. Empty cells give no text, and lines without a key are left out. Throws
    /// std::runtime_error when the header names something that is not a language.
    LocalizationData ToLocalizationData() const;
};

/// An editor command that fills the text table from a spreadsheet on the web and writes its file.
class LocalizationWebToLocalLoader : public Component {
public:
    std::string sheetUrl;  ///< Where the sheet's cells are asked for, as JSON.

    static void Describe(Type<LocalizationWebToLocalLoader>& type);
    /// Only in the editor and online; it reports what it wrote, or why it wrote nothing.
    void LoadLocalizationData();
    bool IsLoading() const { return _loading; }

private:
    Routine LoadRoutine();
    void Store(const std::string& json) const;

    bool _loading = false;
};
