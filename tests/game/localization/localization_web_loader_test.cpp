/*
 * Checks the editor command that fills the text table from a spreadsheet. Start builds a game
 * whose loader points at a local server, Load runs the command and plays frames until it is done,
 * and TableFile reads the table's file from the game's assets. On success both the table in use
 * and its file change; on failure the reason is logged and the file stays as it was. The server's
 * answer has to be set before Load.
 */
#include "game/localization/localization_web_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/web_request.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace {
using namespace std::chrono_literals;

const char* const OldTable =
    R"({"LocalizationItems": [{"Name": "Old", "Texts": [{"Key": 10, "Value": "Old"}]}]})";

// The line with an empty key is skipped, which leaves 3 keys. The Russian cell of Sell is empty
// and the line of Jump ends after English, so these two items get fewer texts than Cast.
const char* const Sheet = R"({
  "range": "Texts!A1:E5",
  "majorDimension": "ROWS",
  "values": [
    ["Key", "English", "Russian", "Ukrainian", "Spanish"],
    ["Cast", "Cast", "Заброс", "Закид", "Lanzar"],
    ["", "a line without a key"],
    ["Sell", "Sell", "", "Продати"],
    ["Jump", "Jump"]
  ]
})";

class LocalizationWebLoaderTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game;
    LoopbackServer server;

    // The loader returned belongs to the scene of the new game, so the reference holds only until
    // the next call. The two flags are set through a callback while the game is being made.
    LocalizationWebToLocalLoader& Start(bool editor, bool offline = false) {
        game.reset();
        game = std::make_unique<TestGame>(TestGame::Files{{"tables/LocalizationData.json", OldTable}},
                                          nullptr, std::filesystem::path{}, [=](EngineOptions& options) {
                                              options.editor = editor;
                                              options.offline = offline;
                                          });
        game->Build("- {name: Tools, components: {LocalizationWebToLocalLoader: {sheetUrl: " + server.Url() +
                    "}}}");
        return *World::Current().Find("Tools")->GetComponent<LocalizationWebToLocalLoader>();
    }
    /// Calls the command as a wired event would, and plays until its answer is in.
    void Load(LocalizationWebToLocalLoader& loader) {
        // The command is found by the names of its type and operation, so it has to be registered
        // under exactly these.
        TypeRegistry::Current()
            .Find("LocalizationWebToLocalLoader")
            ->FindOperation("LoadLocalizationData")
            ->call(&loader);
        // Up to 2000 rounds with a sleep of at least 1 ms each give the server two seconds or
        // more; the loop ends as soon as the loader is done.
        for (int i = 0; i < 2000 && loader.IsLoading(); ++i) {
            game->Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        // A failure here leaves only this function; the test that called it goes on.
        ASSERT_FALSE(loader.IsLoading());
    }
    std::string TableFile() const {
        std::ifstream in(game->Assets() / "tables/LocalizationData.json");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};
}  // namespace

TEST_F(LocalizationWebLoaderTest, TheEditorFillsTheTableFromTheSheetAndWritesItsFile) {
    server.Answer("200 OK", Sheet);
    auto& loader = Start(true);
    // Begins after Start, so only what is logged from the command onwards can match.
    LogCapture log;
    Load(loader);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "the text table now holds the 3 keys")) << log.Lines().size();
    EXPECT_EQ(server.Requests(), 1);

    LocalizationManager::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(LocalizationManager::GetText("Cast"), "Заброс") << "the game reads the new table at once";
    EXPECT_EQ(LocalizationManager::GetText("Sell", false), "Sell") << "an empty cell gives no text";
    EXPECT_EQ(LocalizationManager::GetText("Old", false), "Old") << "the old table is gone";

    const auto written = LocalizationData::Parse(TableFile());
    ASSERT_TRUE(written);
    ASSERT_EQ(written->LocalizationItems.size(), 3u);
    // The items keep the order of the sheet, Cast, Sell, Jump, with the line without a key leaving
    // no gap.
    EXPECT_EQ(written->LocalizationItems[1].Name, "Sell");
    EXPECT_EQ(written->LocalizationItems[1].Texts.at(SystemLanguage::Ukrainian), "Продати");
    EXPECT_EQ(written->LocalizationItems[2].Texts.size(), 1u) << "a short line has the texts it has";
    // Languages are stored by number, and 30 is Russian. Cast is the one item of the three with a
    // Russian text.
    EXPECT_NE(TableFile().find(R"("Key": 30)"), std::string::npos) << "written as the game's own table is";
}

TEST_F(LocalizationWebLoaderTest, AFailureSaysWhyAndLeavesTheTableAsItWas) {
    // The first two cases have to stop before a request is sent, hence 0. The offline case runs
    // with the editor flag on, so being offline is the only cause left. In the others the server
    // is asked once and the answer is refused as a whole: one unknown column is enough, and cells
    // are counted from 1, which makes Elvish cell 3.
    const struct {
        const char* what;
        bool editor;
        bool offline;
        const char* status;
        const char* body;
        const char* error;
        int requests;
    } cases[] = {
        {"outside the editor", false, false, "200 OK", Sheet, "only in the editor", 0},
        {"offline", true, true, "200 OK", Sheet, "the game is offline", 0},
        {"a refusal", true, false, "404 Not Found", "", "did not answer (status 404)", 1},
        {"not JSON", true, false, "200 OK", "<html>", "is not a text table: the answer is not a JSON object",
         1},
        {"no values", true, false, "200 OK", R"({"range": "A1"})", "has no 'values' list", 1},
        {"an unknown column", true, false, "200 OK", R"({"values": [["Key", "English", "Elvish"]]})",
         "the header's cell 3, 'Elvish', is not a language", 1},
        {"a wrong dimension", true, false, "200 OK", R"({"majorDimension": "DIAGONAL", "values": []})",
         "majorDimension is 'DIAGONAL'", 1},
    };
    for (const auto& c : cases) {
        server.Answer(c.status, c.body);
        // The server lives through all the cases and keeps counting, so the difference is what
        // this case sent.
        const int before = server.Requests();
        auto& loader = Start(c.editor, c.offline);
        LogCapture log;
        Load(loader);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.what;
        EXPECT_EQ(server.Requests() - before, c.requests) << c.what;
        // Compared as raw text, so even the same table written again in another layout would fail.
        EXPECT_EQ(TableFile(), OldTable) << c.what;
        EXPECT_EQ(LocalizationManager::GetText("Old", false), "Old") << c.what;
    }
}

TEST(SheetJSONResponse, ColumnsReadAsRowsDo) {
    // Each inner list is a column here: the first holds the keys and the others one language each,
    // with Spanish before English. The English column ends after Cast, so Jump has only its
    // Spanish text.
    const auto data = SheetJSONResponse::Parse(R"({"majorDimension": "COLUMNS", "values": [
        ["Key", "Cast", "Jump"], ["Spanish", "Lanzar", "Saltar"], ["English", "Cast"]]})")
                          .ToLocalizationData();
    ASSERT_EQ(data.LocalizationItems.size(), 2u);
    EXPECT_EQ(data.LocalizationItems[0].Texts.at(SystemLanguage::Spanish), "Lanzar");
    EXPECT_EQ(data.LocalizationItems[0].Texts.at(SystemLanguage::English), "Cast");
    EXPECT_EQ(data.LocalizationItems[1].Texts.size(), 1u) << "Jump has no English cell";
}
