/*
 * Checks a collection of free helper functions: random picks, clamping, text and volume
 * conversion, layer masks, bulk activation, component lookup, copying through JSON and small UI
 * helpers. Random results are made predictable by queuing the generator's next values before
 * drawing. Tests that need scene objects start a game first, and those about UI build a canvas and
 * run frames or taps on it. Much of the checking concerns edges: absent entries, reversed bounds,
 * NaN and empty lists.
 */
#include "game/core/static_functions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <set>

#include "engine/scene/world.h"
#include "engine/ui/immediate_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "support/probe.h"
#include "support/test_game.h"

using namespace StaticFunctions;

namespace {
// Queues the given values as the next random ones, then draws once per value, so each result lines
// up with the value that produced it. This holds only if a draw uses exactly one value.
template <typename F>
auto Drawn(std::initializer_list<float> values, F draw) {
    Random::SetNextValues(values);
    std::vector<decltype(draw())> results;
    for (std::size_t i = 0; i < values.size(); ++i) results.push_back(draw());
    return results;
}
}  // namespace

TEST(StaticFunctions, RandomValuesIncludeBothEndsOfTheirRange) {
    EXPECT_EQ(Drawn({0, 1}, [] { return GetRandomValue(Vector2Int(3, 3)); }), (std::vector<int>{3, 3}));
    // The range has six values, so 0.5 gives 1 + 3 = 4. A draw of exactly 1 must stay at 6 and not
    // run on to 7.
    EXPECT_EQ(Drawn({0, 0.5f, 1}, [] { return GetRandomValue(Vector2Int(1, 6)); }),
              (std::vector<int>{1, 4, 6}));
    EXPECT_EQ(Drawn({0, 1}, [] { return GetRandomValue(Vector2(2, 4)); }), (std::vector<float>{2, 4}));
}

TEST(StaticFunctions, RandomElementsPickUniformlyAmongTheCandidatesLeftInOrder) {
    const std::vector<int> numbers = {1, 1, 2, 3};
    // The draw is scaled by the four entries: 0.3 gives 1.2, so index 1, and 0.99 gives 3.96, so
    // index 3. The duplicate 1 therefore has twice the chance.
    EXPECT_EQ(Drawn({0, 0.3f, 0.99f}, [&] { return GetRandomElement(numbers); }),
              (std::vector<int>{1, 1, 3}));
    // Excluding 1 removes both copies and leaves 2, 3, where 0.5 gives index 1.
    EXPECT_EQ(Drawn({0.5f}, [&] { return GetRandomElement(numbers, 1); }), (std::vector<int>{3}));
    EXPECT_EQ(Drawn({0.5f}, [&] { return GetRandomElement(numbers, std::vector<int>{2}); }),
              (std::vector<int>{1}))
        << "duplicates stay: the candidates are 1, 1, 3";
    // The candidates left are 1, 1, 2, and 0.99 of three is 2.97, so the last is picked.
    EXPECT_EQ(Drawn({0.99f}, [&] { return GetRandomElement(numbers, std::set<int>{3}); }),
              (std::vector<int>{2}));
    EXPECT_EQ(Drawn({0.99f}, [&] { return GetRandomElementComparable(numbers, 3); }), (std::vector<int>{2}));

    // No candidates give an absent element.
    EXPECT_EQ(GetRandomElement(std::vector<int>{}), 0);
    // Excluding everything is treated like an empty list: the result is a default value, which for
    // int cannot be told from a real 0.
    EXPECT_EQ(GetRandomElement(numbers, std::set<int>{1, 2, 3}), 0);
    EXPECT_EQ(GetRandomElement(std::vector<const Probe*>{}), nullptr);
}

TEST(StaticFunctions, ExcludingAnAbsentReferenceLeavesOutTheAbsentEntries) {
    TestGame game({}, Probe::Register);
    SceneObject& a = World::Current().CreateObject("A");
    SceneObject& gone = World::Current().CreateObject("Gone");
    // One entry is null from the start and one becomes absent when its object is destroyed, so
    // both forms are covered.
    const std::vector<Ref<SceneObject>> objects = {nullptr, &a, &gone};
    Destroy(gone);
    game.Frames(1);
    // With one candidate left, both ends of the random range must give it. If an absent entry
    // still counted, one of the two draws would land on it.
    for (float chance : {0.f, 1.f}) {
        Random::SetNextValues({chance});
        EXPECT_EQ(GetRandomElement(objects, nullptr), &a) << chance;
        Random::SetNextValues({chance});
        EXPECT_EQ(GetRandomElementComparable(objects, nullptr), &a) << chance;
    }
    // With the live object excluded only absent entries remain, and the result compares equal to
    // null.
    EXPECT_EQ(GetRandomElement(objects, &a), nullptr);
}

TEST(StaticFunctions, ClampsTestTheLowerBoundFirst) {
    // With the bounds the wrong way round, what lies below the minimum gets it, and the rest the maximum.
    const std::tuple<int, int, int, int> cases[] = {{5, 10, 0, 10}, {-3, 10, 0, 10}, {10, 10, 0, 0},
                                                    {15, 10, 0, 0}, {5, 0, 10, 5},   {11, 0, 10, 10}};
    // For 15 with bounds 10 and 0, the value is not below 10 but is above 0, so it becomes 0. The
    // float version must agree with the int one.
    for (auto [input, min, max, expected] : cases) {
        EXPECT_EQ(Clamp(input, min, max), expected) << input;
        EXPECT_EQ(Clamp(float(input), float(min), float(max)), float(expected)) << input;
    }
    EXPECT_EQ(ClampTo01(-0.5f), 0);
    EXPECT_EQ(ClampTo01(2), 1);
    EXPECT_EQ(ClampTo01(0.25f), 0.25f);
    // NaN is neither below 0 nor above 1, so it passes through unchanged.
    EXPECT_TRUE(std::isnan(ClampTo01(std::numeric_limits<float>::quiet_NaN())));
}

TEST(StaticFunctions, TimerTextsShowAtLeastTwoDigitsOfMinutesAndSeconds) {
    // Minutes are not folded into hours, so 6000 seconds show as 100:00. Integer division
    // truncates toward zero, so -75 splits into -1 and -15 and both parts carry the sign.
    for (auto [seconds, text] : {std::pair{75, "01:15"},
                                 {5, "00:05"},
                                 {0, "00:00"},
                                 {3600, "60:00"},
                                 {6000, "100:00"},
                                 {-75, "-01:-15"}})
        EXPECT_EQ(SecondsToMinutesSecondsTimerView(seconds), text) << seconds;
    // Fractions are dropped, not rounded: 59.9 must not become a full minute. NaN has no integer
    // value, so it is shown as zero.
    for (auto [seconds, text] :
         {std::pair{59.9f, "00:59"}, {0.5f, "00:00"}, {std::numeric_limits<float>::quiet_NaN(), "00:00"}})
        EXPECT_EQ(SecondsToMinutesSecondsTimerView(seconds), text) << seconds;
    // The smallest int has no positive counterpart, so its sign cannot simply be stripped.
    // Division by 60 gives -35791394 with -8 left over.
    EXPECT_EQ(SecondsToMinutesSecondsTimerView(std::numeric_limits<int>::min()), "-35791394:-08");
}

TEST(StaticFunctions, VolumesConvertToDecibelsAndBack) {
    // The default factor is 20: 20 × log10(0.5) is about -6.02. Passing 10 halves that.
    EXPECT_NEAR(VolumePercentInDecibel(0.5f), -6.0206f, 1e-4f);
    EXPECT_NEAR(VolumePercentInDecibel(0.5f, 10), -3.0103f, 1e-4f);
    EXPECT_NEAR(InverseVolumePercentInDecibel(VolumePercentInDecibel(0.5f)), 0.5f, 1e-6f);
    EXPECT_EQ(VolumePercentInDecibel(1), 0);
    // The logarithm of 0 is minus infinity, and it is returned without being limited to a lowest
    // level.
    EXPECT_EQ(VolumePercentInDecibel(0), -std::numeric_limits<float>::infinity());
}

TEST(StaticFunctions, LayerMasksHoldTheLayerBitModulo32) {
    // The mask has bits 1 and 3 set. Layer 33 wraps to 33 - 32 = 1 and so is found.
    EXPECT_TRUE(Includes(0b1010, 1));
    EXPECT_FALSE(Includes(0b1010, 2));
    EXPECT_TRUE(Includes(0b1010, 33));
    // The top bit is the sign bit of a 32-bit int, so this checks that it works like the others.
    EXPECT_TRUE(Includes(0x80000000u, 31));
}

TEST(StaticFunctions, ListActivationSkipsAbsentEntries) {
    TestGame game({}, Probe::Register);
    SceneObject& a = World::Current().CreateObject("A");
    SceneObject& b = World::Current().CreateObject("B");
    SceneObject& gone = World::Current().CreateObject("Gone");
    const std::vector<Ref<SceneObject>> objects = {&a, &gone, nullptr, &b};
    Destroy(gone);
    game.Frames(1);

    SetActive(objects, false);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // The index counts absent entries too: b is at 3, after the destroyed and the null one.
    SetActiveOnlyIndex(objects, 3, true);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    // No entry has index 9, so none gets false and both live objects get true.
    SetActiveOnlyIndex(objects, 9, false);
    EXPECT_TRUE(a.ActiveSelf()) << "an index outside the list gives every entry the opposite";
    EXPECT_TRUE(b.ActiveSelf());
}

TEST(StaticFunctions, ComponentLookupsAnswerFalseForAnAbsentTarget) {
    TestGame game({}, Probe::Register);
    SceneObject& root = game.Build(R"(
- name: Root
  components: {Probe: {label: root}}
  children: [{name: Child}]
)");
    const Transform* child = root.GetTransform().Find("Child");
    Probe* found = nullptr;
    // The casts choose the overload, since a bare nullptr does not say which pointer type is
    // meant.
    EXPECT_FALSE(NotNullTryGetComponent(static_cast<const SceneObject*>(nullptr), found));
    EXPECT_FALSE(NotNullTryGetComponent(static_cast<const Component*>(nullptr), found));
    EXPECT_FALSE(NotNullTryGetComponentInParent(static_cast<const Component*>(nullptr), found));
    // The child has no Probe of its own, and the failed lookups must leave the output pointer
    // null.
    EXPECT_FALSE(NotNullTryGetComponent(child, found));
    EXPECT_EQ(found, nullptr);
    // The search goes up from the child and finds the Probe on the root.
    EXPECT_TRUE(NotNullTryGetComponentInParent(child, found));
    EXPECT_EQ(found->label, "root");
    EXPECT_TRUE(NotNullTryGetComponent(&root, found));
}

namespace {
struct Catch {
    std::string name;
    std::vector<int> sizes;
    int seenThisRun = 0;  // not part of the record
};

// This and its counterpart sit in the record's own namespace, where argument-dependent lookup can
// find them from the copying template.
std::string ToJson(const Catch& record) {
    return nlohmann::json{{"name", record.name}, {"sizes", record.sizes}}.dump();
}
// Reading with at throws when a key is missing, so both keys must match those written above.
void FromJson(const std::string& text, Catch& record) {
    const auto json = nlohmann::json::parse(text);
    json.at("name").get_to(record.name);
    json.at("sizes").get_to(record.sizes);
}
}  // namespace

TEST(StaticFunctions, AJsonCopyIsIndependentAndCarriesOnlyTheRecord) {
    Catch original{"perch", {1, 2}, 7};
    Catch copy = CopyClassByJsonSerialization(original);
    // The copy's list is changed so that a shared one would show up in the original.
    copy.sizes.push_back(3);
    EXPECT_EQ(copy.name, "perch");
    EXPECT_EQ(original.sizes, (std::vector<int>{1, 2}));
    // The original holds 7, but the field is not written to JSON, so the copy keeps its initial 0.
    EXPECT_EQ(copy.seenThisRun, 0);
}

namespace {
/// Draws one button made in code each frame, first in its frame, and counts its clicks.
class MoneyButton : public Component {
public:
    int clicks = 0;
    Rect place;
    void OnFrame() override {
        // Taken before anything is drawn, so it is the place of the first button, which is where
        // the test taps.
        place = ImmediateUi::NextRect();
        ExecuteIfButtonClicked("Add money", [this] { ++clicks; });
        // An empty action is passed to make sure that a button with nothing to run can still be
        // drawn.
        ExecuteIfButtonClicked("Nothing wired", {});
    }
};

RectTransform& RectAt(const char* path) {
    return *World::Current().Find(path)->GetComponent<RectTransform>();
}

// Compares both corners on both axes with a small tolerance, since anchor arithmetic in floats
// does not return exact values.
void ExpectRect(const Rect& actual, const Rect& expected) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(actual.min[i], expected.min[i], 1e-3f);
        EXPECT_NEAR(actual.max[i], expected.max[i], 1e-3f);
    }
}
}  // namespace

TEST(StaticFunctions, AnchorsMovedOntoTheCornersKeepTheRectangleThenStretchWithTheParent) {
    UiGame ui;
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Panel
      components: {RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [400, 200]}}
      children:
        - name: Card
          components: {RectTransform: {position: [20, 10], size: [100, 50]}}
        - name: Flat
          components: {RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], size: [0, 0]}}
          children:
            - name: Inside
              components: {RectTransform: {size: [10, 10]}}
    - name: Loose
      children:
        - name: Orphan
          components: {RectTransform: {size: [10, 10]}}
)");
    RectTransform& card = RectAt("Canvas/Panel/Card");
    const Rect before = card.GetRect();
    SetAnchorsToRectCorners(&card);
    ExpectRect(card.GetRect(), before);
    // The panel is 400 by 200 and the card's centre is at 200 + 20 and 100 + 10. With a size of
    // 100 by 50 its left edge is at 170 and its top at 135, which become fractions of the panel.
    EXPECT_NEAR(card.anchorMin.x, 170.f / 400, 1e-5f);
    EXPECT_NEAR(card.anchorMax.y, 135.f / 200, 1e-5f);
    // With the anchors on the corners, no offset is left between them and the rectangle.
    EXPECT_NEAR(card.OffsetMin().x, 0, 1e-3f);
    EXPECT_NEAR(card.OffsetMax().y, 0, 1e-3f);
    // Doubling the panel doubles the card's corners as well, because they are now pure fractions
    // of a parent whose corner stays at the origin.
    RectAt("Canvas/Panel").size = {800, 400};
    ExpectRect(card.GetRect(), {before.min * 2.f, before.max * 2.f});

    // Orphan's parent has no RectTransform, and Inside's parent has a height of 0, so there is
    // nothing to divide by. Both must keep their anchors and size.
    for (const char* untouched : {"Canvas/Loose/Orphan", "Canvas/Panel/Flat/Inside"}) {
        RectTransform& rect = RectAt(untouched);
        SetAnchorsToRectCorners(&rect);
        EXPECT_EQ(rect.anchorMin, Vector2(0.5f)) << untouched;
        EXPECT_EQ(rect.size, Vector2(10)) << untouched;
    }
    // A null rectangle must be accepted, and reaching the end of the test is the check.
    SetAnchorsToRectCorners(nullptr);
}

TEST(StaticFunctions, AButtonMadeInCodeRunsItsActionInTheFrameItIsClicked) {
    UiGame ui;
    ImmediateUi::SetFont(UiGame::RegularFont());
    auto& button = World::Current().CreateObject("Developer panel").AddComponent<MoneyButton>();
    // The first frame draws the button and fills in its place, which the tap needs.
    ui.Frame();
    ui.Tap(0, button.place.Center());
    EXPECT_EQ(button.clicks, 1);
    // A further frame without a tap must not run the action again.
    ui.Frame();
    EXPECT_EQ(button.clicks, 1);
}

TEST(StaticFunctions, AnEventEntryMadeInCodePassesTheEventsDataOn) {
    UiGame ui;
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Slot
      components: {RectTransform: {size: [200, 200]}, Image: {}, EventTrigger: {}}
)");
    std::vector<int> clickedBy;
    auto& trigger = *World::Current().Find("Canvas/Slot")->GetComponent<EventTrigger>();
    // The entry is added after the scene is built, so the trigger has to pick up entries added at
    // run time.
    trigger.triggers.push_back(
        GetEntryForEvent(PointerEventType::PointerClick,
                         [&](const PointerEventData& data) { clickedBy.push_back(data.pointerId); }));
    // Pointer 3 is used rather than 0, so a default value in the event data could not pass for the
    // real one.
    ui.Tap(3, RectAt("Canvas/Slot").ScreenRect().Center());
    EXPECT_EQ(clickedBy, std::vector<int>{3});
}
