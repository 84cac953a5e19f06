/*
 * Checks letter case and character length on UTF-8 text, including Cyrillic, accented Latin, empty
 * and malformed input.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(Utf8, ChangesLetterCaseByCharacterInEveryLanguage) {
    for (auto [text, upper, first] : {std::tuple{"прыжок", "ПРЫЖОК", "Прыжок"},
                                      {"ґанок їжак є", "ҐАНОК ЇЖАК Є", "Ґанок їжак є"},
                                      {"ñandú ¡sí!", "ÑANDÚ ¡SÍ!", "Ñandú ¡sí!"},
                                      {"jump 2", "JUMP 2", "Jump 2"},
                                      {"", "", ""}}) {
        EXPECT_EQ(Utf8::ToUpper(text), upper);
        EXPECT_EQ(Utf8::CapitalizeFirst(text), first);
    }
    // The literals are split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(Utf8::ToUpper("a\xff"
                            "b"),
              "A\xff"
              "B")
        << "a byte that starts no character stays as it is";
    EXPECT_EQ(Utf8::FirstCharacterSize("·x"), 2u);
    EXPECT_EQ(Utf8::FirstCharacterSize(""), 0u);
}
