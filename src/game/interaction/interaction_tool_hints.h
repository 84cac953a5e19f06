#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/interaction/interaction_item_type.h"

class WaypointPlacer;

/// One hint: the text for a missing tool kind and where that tool lies.
struct RightToolHintData {
    std::shared_ptr<InteractionItemType> itemType;
    std::string hintText;  ///< Shown as written.
    Ref<Transform> highlightTarget;

    static void Describe(Type<RightToolHintData>& type);
    const std::shared_ptr<InteractionItemType>& GetItemType() const { return itemType; }
    const std::string& GetHintText() const { return hintText; }
    Transform* GetHighlightTarget() const { return highlightTarget.Get(); }
};

/// Tells the player, for a while, which tool a thing needs and where to find it.
class InteractionToolHints : public Component {
public:
    std::vector<RightToolHintData> hints;
    Ref<WaypointPlacer> rightToolWaypointPlacer;  ///< Points at the tool while its hint shows.
    float waypointShowTime = 0;                   ///< Seconds of game time.
    Ref<Text> hintText;

    static void Describe(Type<InteractionToolHints>& type);
    static InteractionToolHints* Instance();

    /// Shows the first hint for this kind; without one, whatever shows goes on.
    void ShowHintForInteractionItemType(const std::shared_ptr<InteractionItemType>& expectedType);
    /// Replaces any hint showing, and its time starts afresh.
    void ShowHint(const RightToolHintData& hintData);

private:
    void OnCreate() override;
    Routine ShowHintRoutine(RightToolHintData hintData);
    void Present(const std::string& text, Transform* target);

    static Static<Ref<InteractionToolHints>> _instance;
};
