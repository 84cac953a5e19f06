#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class FeedbackPlayer;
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
