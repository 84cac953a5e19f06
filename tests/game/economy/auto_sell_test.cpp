/*
 * Checks a trigger that sells world items which enter it, and the texts that show the income.
 * SetUp builds the wallet and the barrel with its waiting items; Throw puts one item into the
 * trigger and runs a frame, so that the sale can pay the wallet and take a text from the pool.
 * Tests then read the balance, the pool's texts and the objects that remain. Prices come from the
 * shared economy content.
 */
#include "game/economy/auto_sell.h"

#include <gtest/gtest.h>

#include <string>

#include "economy_content.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/currency_wallet.h"

namespace {
/// A small kinematic body far off that is a world item of that definition.
std::string Loose(const std::string& name, int x, const std::string& config) {
    // The body is kinematic, so gravity does not move it and it stays at its distance until a test
    // places it.
    return "- name: " + name + "\n  position: [" + std::to_string(x) +
           ", 0, 0]\n  components:\n    SphereCollider: {radius: 0.2}\n    Rigidbody: {isKinematic: true}\n"
           "    WorldItemObject: {initializeOnAwake: true, configOnAwake: ItemConfigs/" +
           config + ".yaml}\n";
}

/// A barrel at the origin that sells through its station, with two income texts that rise 2 m in a
/// second, and world items waiting far off: an eel whose body has two colliders, two perches, a boot,
/// weed, and a plain body.
const std::string Barrel = R"(
- name: Barrel
  components:
    BoxCollider: {isTrigger: true, size: [4, 4, 4]}
    SellStation: {}
    AutoSellItemTrigger: {sellStation: Barrel}
    TextSlotsPool: {instancePrefab: templates/income.yaml, poolSize: 2}
    AutoSellIncomeVisualizer: {autoSellItemTrigger: Barrel, textSlotsPool: Barrel, textAnimationTime: 1,
                               textFlyHeight: 2, textFlyEase: Linear}
- name: Eel
  position: [20, 0, 0]
  components:
    SphereCollider: {radius: 0.2}
    Rigidbody: {isKinematic: true}
    WorldItemObject: {initializeOnAwake: true, configOnAwake: ItemConfigs/eel.yaml, itemsAmount: 3}
  children:
    - {name: Tail, position: [0.3, 0, 0], components: {SphereCollider: {radius: 0.2}, Rigidbody: {isKinematic: true}}}
- name: Stone
  position: [70, 0, 0]
  components:
    SphereCollider: {radius: 0.2}
    Rigidbody: {isKinematic: true}
)" + Loose("Perch 1", 30, "perch") +
                           Loose("Perch 2", 40, "perch") + Loose("Boot", 50, "boot") +
                           Loose("Weed", 60, "weed");

class AutoSellTest : public ::testing::Test {
protected:
    // The lambda adds the text template to the shared files before the game is constructed,
    // because the pool in the barrel's content refers to it by path.
    TestGame game{[] {
        auto files = EconomyContent::Files();
        files["templates/income.yaml"] =
            "name: Income\nactive: false\ncomponents: {Text: {}, TextSlot: {text: .}}\n";
        return files;
    }()};
    TextSlotsPool* pool = nullptr;

    void SetUp() override {
        game.Build(EconomyContent::WalletYaml);
        game.Build(Barrel);
        pool = World::Current().Find("Barrel")->GetComponent<TextSlotsPool>();
        game.Frames(1);
    }
    void Throw(const char* name, Vector3 at = {0, 0, 0}) {
        World::Current().Find(name)->GetTransform().SetPosition(at);
        game.Frames(1);
    }
    int Balance() const { return MoneyWallet::Instance()->GetBalance(); }
    // Inside this class the name Text means this method, so the component type has to be written
    // ::Text. An index outside the pool throws.
    SceneObject& Text(int index) const { return pool->GetAllPoolObjects().at(index)->Object(); }
    std::string Shown(int index) const { return Text(index).GetComponent<::Text>()->GetText(); }
};
}  // namespace

TEST_F(AutoSellTest, AWorldItemIsSoldOnceAsOneItemAndItsIncomeRisesFromWhereItWas) {
    Throw("Eel", {0.5f, 1, 0});
    // The eel is a stack of three worth 10 each and has a second body in its tail. Selling the
    // whole stack would give 30, and selling once per collider 20.
    EXPECT_EQ(Balance(), 10) << "two colliders, one sale, one item";
    game.Frames(1);
    EXPECT_EQ(World::Current().Find("Eel"), nullptr);
    EXPECT_TRUE(Text(0).ActiveSelf());
    EXPECT_EQ(Shown(0), "+$10");
    game.Frames(30);
    // The rise goes from height 1 to 3 in one second, so halfway through it is near 2. The
    // tolerance covers the few frames by which the count is off.
    EXPECT_NEAR(Text(0).GetTransform().Position().y, 2, 0.1f);
    EXPECT_EQ(Text(0).GetTransform().Position().x, 0.5f);
    game.Frames(40);
    EXPECT_FALSE(Text(0).ActiveSelf()) << "hidden when the rise is over";
}

TEST_F(AutoSellTest, WorthlessItemsSellUnsellableOnesAndOtherBodiesStay) {
    // A price of zero is still a sale and shows a text; being unsellable is a different setting,
    // which Weed uses. Stone has a collider and a body but no item component.
    Throw("Boot");
    EXPECT_EQ(Shown(0), "+$0");
    Throw("Weed");
    Throw("Stone");
    game.Frames(1);
    EXPECT_NE(World::Current().Find("Weed"), nullptr);
    EXPECT_NE(World::Current().Find("Stone"), nullptr);
    EXPECT_FALSE(Text(1).ActiveSelf()) << "no text for what was not sold";
    EXPECT_EQ(Balance(), 0);
}

TEST_F(AutoSellTest, AThirdSaleTakesTheFirstTextAgainWhileItStillRises) {
    Throw("Perch 1", {-1, 0, 0});
    Throw("Perch 2", {1, 0, 0});
    // The pool holds two texts, both still rising, so the third sale reuses the first: its +$12
    // becomes +$10 while the second keeps +$12. The balance is 12 + 12 + 10 = 34.
    Throw("Eel", {0, -1, 1});
    EXPECT_EQ(Balance(), 34);
    EXPECT_EQ(Shown(0), "+$10");
    EXPECT_EQ(Shown(1), "+$12");
    game.Frames(1);
    const Vector3 position = Text(0).GetTransform().Position();
    EXPECT_EQ(position.x, 0);
    // The new rise starts at height -1 and gains only a little in these frames. A text that kept
    // its old rise would already be above 0.
    EXPECT_LT(position.y, -0.9f) << "it starts again from the third place";
    EXPECT_TRUE(Text(0).ActiveSelf());
}
