#pragma once

#include <memory>

#include "engine/animation/feedback_player.h"
#include "engine/animation/tween.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Image;
class ItemInstance;
class Text;

/// The catch card: the caught item's picture, its name with its size, and its rarity's colour.
class ReceivedFishingItemUi : public Component {
public:
    Ref<FeedbackPlayer> receiveAnimation;
    Ref<Image> iconImage;
    Ref<Image> rarityColorImage;
    Ref<Text> nameText;

    static void Describe(Type<ReceivedFishingItemUi>& type);

    void ShowCatch(const std::shared_ptr<ItemInstance>& item);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A reaction that shows its target for a while and then hides it again; played anew, it starts the
/// while again.
class ShowForAWhile : public Feedback {
public:
    float duration = 1;  ///< Seconds the target stays shown.

    static void Describe(Type<ShowForAWhile>& type);

    void Play(FeedbackPlayer& player) override;
    void Stop() override { _tween.Kill(); }

private:
    Tween _tween;
};
