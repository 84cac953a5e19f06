#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/services/system_language.h"
#include "engine/ui/controls.h"

/// Shows its mark exactly while its language is the current one.
class LanguageIndicator : public Component {
public:
    SystemLanguage language = SystemLanguage::English;
    Ref<SceneObject> indicator;

    static void Describe(Type<LanguageIndicator>& type);
    void UpdateIndicator();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A button that switches the game to its language, with the mark of the current one.
class LanguageButton : public LanguageIndicator {
public:
    Ref<Button> button;

    static void Describe(Type<LanguageButton>& type);
    void OnButtonClick();

private:
    void OnFirstFrame() override;
};
