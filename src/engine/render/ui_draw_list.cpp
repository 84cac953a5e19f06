#include "engine/render/ui_draw_list.h"

#include "engine/base/process_state.h"

UiDrawList& UiDrawList::Current() {
    static Static<UiDrawList> list;
    return *list;
}
