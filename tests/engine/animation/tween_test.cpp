/*
 * Drives tweens with fixed frame steps and checks where their targets stand at chosen moments. A
 * tween is made through Tweens, tuned by chained setters such as SetEase and SetDelay, and then
 * advanced by game.Frames. Several callbacks write to the fixture's journal, so one comparison
 * proves both which calls came and in what order. The Tween handle tells whether a tween still
 * runs and can end it early.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/swatch.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
constexpr float Frame = 1.f / 60.f;

/// Holds an ease as content sets it.
class Eased : public Component {
public:
    Ease ease;
    static void Describe(Type<Eased>& type) { type.Field("ease", &Eased::ease); }
};

void Register(TypeRegistry& registry) {
    registry.Component<Eased>("Eased");
    registry.Component<Swatch>("Swatch");
}

class TweenTest : public ::testing::Test {
protected:
    Transform& MakeBox(const std::string& name = "Box") {
        return World::Current().CreateObject(name).GetTransform();
    }

    TestGame game{{}, Register};
    std::vector<std::string> journal;
};
}  // namespace

TEST_F(TweenTest, AMoveFollowsItsEaseAndLandsExactlyOnItsTargetAtItsDuration) {
    const Curve straight = Curve::Linear(0, 0, 1, 1);
    for (const Ease& ease : {Ease(EaseType::Linear), Ease(EaseType::OutQuad), Ease(EaseType::InOutCubic),
                             Ease(EaseType::OutBack), Ease(EaseType::OutBounce), Ease(straight)}) {
        Transform& box = MakeBox();
        box.SetPosition({1, 0, 0});
        Tween tween = Tweens::Move(box, {4, 2, 0}, 0.5f).SetEase(ease);
        // Fifty single-precision hundredths add up to a hair under half a second.
        game.Frames(25, 0.01f);
        EXPECT_NEAR(box.Position().x, 1 + 3 * ease.Evaluate(0.5f), 1e-4f);
        game.Frames(24, 0.01f);
        // The fiftieth frame, not a fifty-first, has to end the tween, so the engine must forgive
        // that rounding when it compares the elapsed time with the duration.
        EXPECT_TRUE(tween.IsActive());
        game.Frames(1, 0.01f);
        EXPECT_EQ(box.Position(), Vector3(4, 2, 0)) << static_cast<int>(ease.type);
        EXPECT_FALSE(tween.IsActive());
        Destroy(box.Object());
    }
}

TEST_F(TweenTest, NamedEasesStartAtZeroEndAtOneAndContentNamesThemOrDrawsACurve) {
    // Walks the enum's own name table, so an ease added there is checked without a change here.
    for (const auto& [name, value] : EnumNames<EaseType>::values) {
        EXPECT_EQ(Ease(value).Evaluate(0), 0.f) << name;
        EXPECT_EQ(Ease(value).Evaluate(1), 1.f) << name;
    }
    EXPECT_LT(Ease(EaseType::InQuad).Evaluate(0.5f), 0.5f);
    EXPECT_GT(Ease(EaseType::OutQuad).Evaluate(0.5f), 0.5f);
    EXPECT_GT(Ease(EaseType::OutBack).Evaluate(0.8f), 1.f) << "overshoots before it settles";

    SceneObject& root = game.Build(R"(
- {name: Named, components: {Eased: {ease: InOutSine}}}
- {name: Drawn, components: {Eased: {ease: [[0, 0], [0.5, 1], [1, 1]]}}}
)");
    EXPECT_EQ(root.GetComponent<Eased>()->ease.type, EaseType::InOutSine);
    // The key at 0.5 is already 1, where a straight line from 0 to 1 would give 0.5, so the drawn
    // points were really used.
    EXPECT_FLOAT_EQ(World::Current().Find("Drawn")->GetComponent<Eased>()->ease.Evaluate(0.5f), 1.f);
    EXPECT_THROW(game.Build("- {name: Bad, components: {Eased: {ease: Wobbly}}}"), ContentError);
}

TEST_F(TweenTest, DelayThenStartUpdatesAndCompleteFireOnceInOrder) {
    Transform& box = MakeBox();
    Transform& tip = MakeBox("Tip");
    tip.SetPosition({0, 5, 0});
    int updates = 0;
    Tweens::Move(box, {10, 5, 0}, 0.5f)
        .SetEase(EaseType::Linear)
        .SetDelay(0.25f)
        .OnStart([&] {
            journal.push_back("start");
            box.SetPosition(tip.Position());  // the tween moves on from where its start puts the target
        })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { journal.push_back("complete at " + std::to_string(box.Position().x)); });

    game.Frames(14, Frame);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(box.Position(), Vector3(0));
    // The 15th frame completes the 0.25 s delay. The tween reads its starting position after
    // OnStart has run, which is why y is already 5 and not near 0.
    game.Frames(1, Frame);
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    EXPECT_NEAR(box.Position().x, 0, 1e-4f);
    EXPECT_EQ(box.Position().y, 5);
    game.Frames(15, Frame);
    EXPECT_NEAR(box.Position().x, 5, 1e-4f);
    game.Frames(60, Frame);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete at 10.000000"}));
    // Frames 15 to 45 inclusive: one at the start with no progress yet, then thirty for the 0.5 s.
    // The frames left over after that add none.
    EXPECT_EQ(updates, 31) << "one update a frame from the start to the end";
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesAndKillingATargetSparesOthers) {
    Transform& box = MakeBox();
    Transform& other = MakeBox("Other");
    Tween stopped = Tweens::LocalMove(box, {6, 0, 0}, 1).SetEase(EaseType::Linear).OnComplete([&] {
        journal.push_back("stopped completed");
    });
    game.Frames(30, Frame);
    stopped.Kill();
    game.Frames(60, Frame);
    EXPECT_NEAR(box.LocalPosition().x, 3, 1e-4f);
    EXPECT_TRUE(journal.empty());

    Tween completed =
        Tweens::Scale(box, Vector3(2), 1).SetDelay(5).OnStart([&] { journal.push_back("start"); });
    completed.OnComplete([&] { journal.push_back("complete"); });
    // Still inside its five-second delay, the tween is completed by force: it starts, takes its
    // end value and completes. The second call finds it finished and fires nothing.
    completed.Kill(true);
    completed.Kill(true);
    EXPECT_EQ(box.LocalScale(), Vector3(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));

    Tweens::Move(box, {0, 9, 0}, 1);
    Tweens::LocalRotate(box, Maths::Euler({0, 90, 0}), 1);
    Tween spared = Tweens::Move(other, {0, 9, 0}, 1);
    // Counts the tweens it ended, the move and the rotation. The two earlier ones on this box were
    // over already and are not counted.
    EXPECT_EQ(Tweens::Kill(box.GetTransform()), 2);
    game.Frames(70, Frame);
    EXPECT_NEAR(box.Position().x, 3, 1e-4f);
    EXPECT_EQ(box.LocalRotation(), glm::identity<Quaternion>());
    EXPECT_EQ(other.Position(), Vector3(0, 9, 0));
    EXPECT_FALSE(spared.IsActive());
}

TEST_F(TweenTest, ATweenStopsSafelyWithItsTargetOrItsLinkedOwner) {
    Transform& box = MakeBox();
    Tween move = Tweens::Move(box, {1, 0, 0}, 1).OnComplete([&] { journal.push_back("move completed"); });
    game.Frames(10, Frame);
    Destroy(box.Object());
    EXPECT_FALSE(move.IsActive()) << "a target on its way out stops at once";
    game.Frames(120, Frame);
    EXPECT_TRUE(journal.empty());
    move.Kill(true);
    EXPECT_TRUE(journal.empty()) << "a dead tween cannot be completed";

    auto& owner = World::Current().CreateObject("Owner").AddComponent<Swatch>();
    Transform& target = MakeBox("Target");
    float seen = 0;
    // The link ties the tween to a second lifetime beside its target's. The target stays alive
    // here, so it is the owner's end that has to stop the calls.
    Tweens::Value(target, 0.f, 1.f, 1, [&](float v) { seen = v; }).SetLink(owner);
    game.Frames(10, Frame);
    Destroy(owner);
    game.Frames(1, Frame);
    const float last = seen;
    game.Frames(60, Frame);
    EXPECT_EQ(seen, last) << "no call after the linked owner went";
    EXPECT_LT(seen, 1.f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPausedAndGameTimeOnesWait) {
    Transform& real = MakeBox("Real");
    Transform& scaled = MakeBox("Game");
    Time::SetTimeScale(0);
    // The real-time setting covers the delay as well: 0.25 s + 0.5 s is 45 frames at 60 a second.
    Tweens::Move(real, {1, 0, 0}, 0.5f).SetDelay(0.25f).SetRealTime();
    Tweens::Move(scaled, {1, 0, 0}, 0.5f);
    game.Frames(45, Frame);
    EXPECT_EQ(real.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(scaled.Position(), Vector3(0));
    Time::SetTimeScale(1);
    game.Frames(30, Frame);
    EXPECT_EQ(scaled.Position(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, AJumpArcsAboveTheStraightLineOrDipsBelowItAndEndsOnTheTarget) {
    Transform& parent = MakeBox("Parent");
    parent.SetPosition({0, 10, 0});
    Transform& thrown = MakeBox("Thrown");
    Transform& bob = MakeBox("Bob");
    // Bob's local position stays at zero although the parent stands at y = 10. The checks on bob
    // are local, so a jump that mixed up local and world space would be far off.
    bob.SetParent(&parent, false);
    Tweens::Jump(thrown, {4, 2, 0}, 3, 1, 1).SetEase(EaseType::Linear);
    // A negative height turns the arcs into dips. With two in one second, they bottom out at 0.25
    // s and 0.75 s and meet the straight line at 0.5 s.
    Tweens::LocalJump(bob, {2, 0, 0}, -0.5f, 2, 1).SetEase(EaseType::Linear);

    game.Frames(30, Frame);
    EXPECT_NEAR(thrown.Position().x, 2, 1e-4f);
    EXPECT_NEAR(thrown.Position().y, 1 + 3, 1e-4f) << "the top of the arc, above the line's middle";
    EXPECT_NEAR(bob.LocalPosition().y, 0, 1e-4f) << "between its two dips";
    game.Frames(15, Frame);
    EXPECT_NEAR(bob.LocalPosition().y, -0.5f, 1e-4f);
    game.Frames(15, Frame);
    EXPECT_EQ(thrown.Position(), Vector3(4, 2, 0));
    EXPECT_EQ(bob.LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, AFadeChangesOnlyTheAlphaAndValueTweensHandEachStepToTheirSetter) {
    auto& label = World::Current().CreateObject("Label").AddComponent<Swatch>();
    label.color = {0.2f, 0.4f, 0.6f, 0};
    // Starts from the label's present alpha, 0, so halfway it is 0.5, while red, green and blue
    // must come out exactly as they were set.
    Tweens::Fade(label, 1, 0.5f).SetEase(EaseType::Linear);
    Color tint;
    Tweens::Value(label, Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, 0.5f, [&](Color c) {
        tint = c;
    }).SetEase(EaseType::Linear);
    game.Frames(15, Frame);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.r, 0.5f, 1e-4f);
    game.Frames(15, Frame);
    EXPECT_EQ(label.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(tint, (Color{0, 0, 0, 1}));
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenOrKillAnother) {
    Transform& bob = MakeBox("Bob");
    Transform& other = MakeBox("Other");
    Tween victim = Tweens::Move(other, {1, 0, 0}, 1);
    int hops = 0;
    // A std::function, because the lambda has to name itself to become the next tween's callback.
    std::function<void()> hop = [&] {
        ++hops;
        // The first call comes before a frame has run and ends the victim before it moves; later
        // calls find it already ended.
        victim.Kill();
        Tweens::LocalMove(bob, {static_cast<float>(hops), 0, 0}, 0.1f).SetLink(other).OnComplete(hop);
    };
    hop();
    game.Frames(60, 0.1f / 6);
    // Six frames make one 0.1 s hop, so 60 frames complete ten, and the direct call that began the
    // chain adds one. A tween started inside a callback must therefore wait for the next frame to
    // advance.
    EXPECT_EQ(hops, 11);
    EXPECT_EQ(other.Position(), Vector3(0));
}
