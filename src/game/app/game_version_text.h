#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Text;

/// Shows the game's version on a label.
class GameVersionText : public Component {
public:
    Ref<Text> text;

    static void Describe(Type<GameVersionText>& type);

private:
    void OnFirstFrame() override;
};
