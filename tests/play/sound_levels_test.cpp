// The shipped mix as a player hears it at the end of the pier: the waves and the tune underneath, and
// a catch standing out over them without the mix running out of room.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "support/play_through.h"

namespace {
double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

bool Reeling(PlayThrough& game) { return game.Find("Fishing HUD/Reel/Panel").ActiveInHierarchy(); }
}  // namespace

TEST(SoundLevels, ABiteAndACatchStandWellOverTheWavesAndTheTuneAndTheMixKeepsItsHeadroom) {
    PlayThrough game({.inputs = PlayThrough::Inputs::KeysAndMouse});
    game.Loudness();
    game.Seconds(10);  // the waves' loop, three waves breaking
    const double bedPeak = game.PeakDecibels();
    const double bed = Decibels(game.Loudness());
    if (bed < -100) GTEST_SKIP() << "this sound library mixes into memory only with its loopback";
    EXPECT_GT(bed, -45) << "the waves and the tune are heard";
    EXPECT_LT(bedPeak, -10) << "the bed leaves room for what plays over it";

    game.Tap(Key::E);
    ASSERT_TRUE(game.Until([&] { return Reeling(game); }, 7)) << "a bite";
    game.Loudness();
    game.Seconds(0.4f);
    EXPECT_GT(Decibels(game.Loudness()) - bed, 6) << "the bite is heard over the waves";
    for (int click = 0; click < 12 && Reeling(game); ++click) {
        game.Click();
        game.Seconds(0.3f);
    }
    ASSERT_FALSE(Reeling(game)) << "landed";
    game.Loudness();
    game.Seconds(1.2f);  // the splash and the sting over the card
    const double catchPeak = game.PeakDecibels();
    const double caught = Decibels(game.Loudness());
    EXPECT_GT(caught - bed, 6) << "the catch stands out";
    EXPECT_LT(caught - bed, 20) << "but is not harsh against the rest";
    EXPECT_LT(catchPeak, -6) << "the splash, the sting and the bed together keep their headroom";
}
