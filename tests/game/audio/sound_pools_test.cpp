/*
 * Checks two kinds of take-and-return pool: what state the copies are in when the pool makes them,
 * and whether a pool runs out and recovers.
 */
#include "game/audio/sound_pools.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "sound_content.h"

TEST(SoundPools, TransformPoolCopiesAreMadeInactiveOrActiveAndAudioSourcesAreTakenAndReturned) {
    auto files = SoundContent::Files();
    files["templates/hidden.yaml"] = "name: Splash\nactive: false\n";
    TestGame game(files);
    game.Build(R"(
- name: Hidden
  components:
    TransformsTakeReturnPool: {instancePrefab: templates/source.yaml, poolSize: 2, disableOnSpawn: true}
- name: Shown
  components:
    TransformsTakeReturnPool: {instancePrefab: templates/hidden.yaml, poolSize: 2}
- name: Sources
  components:
    AudioSourcesTakeReturnPool: {instancePrefab: templates/source.yaml, poolSize: 1}
)");
    // The two pools start from opposite templates. Hidden copies an active template and must
    // switch the copies off; Shown copies an inactive one and must switch them on, so neither can
    // pass by leaving the template's state alone.
    for (auto [pool, active] : {std::pair{"Hidden", false}, {"Shown", true}}) {
        const auto& copies =
            World::Current().Find(pool)->GetComponent<TransformsTakeReturnPool>()->GetAllPoolObjects();
        ASSERT_EQ(copies.size(), 2u) << pool;
        for (const auto& copy : copies) EXPECT_EQ(copy->Object().ActiveSelf(), active) << pool;
    }

    auto& sources = *World::Current().Find("Sources")->GetComponent<AudioSourcesTakeReturnPool>();
    AudioSource* taken = nullptr;
    ASSERT_TRUE(sources.TakeObject(taken));
    // With one source in the pool, a second take must fail rather than hand out the same source
    // twice.
    EXPECT_FALSE(sources.TakeObject(taken));
    // The source to return is read from the pool's list, so the test doesn't depend on what the
    // failed take left in the pointer.
    sources.ReturnObject(sources.GetAllPoolObjects()[0].Get());
    EXPECT_TRUE(sources.TakeObject(taken));
}
