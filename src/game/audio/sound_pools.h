#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/core/pools.h"

/// The sound player's ring of audio sources.
class AudioSourcesQueuePool : public QueuePool<AudioSource> {};

/// Audio sources that are taken and given back.
class AudioSourcesTakeReturnPool : public TakeReturnPool<AudioSource> {};

/// Copies of a template that are taken and given back, each made active or inactive as it is made.
class TransformsTakeReturnPool : public TakeReturnPool<Transform> {
public:
    bool disableOnSpawn = false;

    static void Describe(Type<TransformsTakeReturnPool>& type);

protected:
    void OnObjectAddedToPool(Transform& poolObject) override;
};
