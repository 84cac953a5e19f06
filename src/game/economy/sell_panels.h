#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/economy/sell_station.h"

/// The panel that sells the stack in hand, shown while it would bring something.
class PlayerSellHandItemsUi : public Component {
public:
    Ref<PlayerSeller> playerSeller;
    Ref<SceneObject> sellCurrentUi;
    Ref<Button> sellCurrentButton;
    Ref<Text> sellCurrentCost;

    static void Describe(Type<PlayerSellHandItemsUi>& type);
    void OnSellCurrentButtonClicked();
    void UpdateUi();

private:
    void OnFirstFrame() override;
};

/// The panel that sells everything sellable, shown while some stack would bring something.
class PlayerSellAllUi : public Component {
public:
    Ref<PlayerSeller> playerSeller;
    Ref<SceneObject> sellAllUi;
    Ref<Button> sellAllButton;
    Ref<Text> sellAllCost;

    static void Describe(Type<PlayerSellAllUi>& type);
    void OnSellAllButtonClicked();
    void UpdateUi();

private:
    void OnFirstFrame() override;
};
