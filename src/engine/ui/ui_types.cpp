/*
 * Registers the font loader, then ties each interface component class to the string by which
 * content names it.
 */
#include "engine/ui/ui_types.h"

#include "engine/render/font.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"

void RegisterUiTypes(TypeRegistry& registry) {
    Font::RegisterLoader();
    // These strings are separate from the class names: renaming a class leaves content working,
    // while changing a string breaks content that still uses the old one.
    registry.Component<RectTransform>("RectTransform");
    registry.Component<Canvas>("Canvas");
    registry.Component<Image>("Image");
    registry.Component<Text>("Text");
    registry.Component<Button>("Button");
    registry.Component<Slider>("Slider");
    registry.Component<GridLayoutGroup>("GridLayoutGroup");
    registry.Component<EventTrigger>("EventTrigger");
    registry.Component<TouchBindings>("TouchBindings");
    registry.Component<TouchStick>("TouchStick");
    registry.Component<TouchLookArea>("TouchLookArea");
    registry.Component<TouchButton>("TouchButton");
}
