#include "engine/render/ui_draw_list.h"

#include "engine/base/process_state.h"

UiDrawList& UiDrawList::Current() {
    static Static<UiDrawList> list;
    return *list;
}

void UiDrawList::Clear() {
    for (UiBatch& batch : batches) {
        batch.vertices.clear();
        _spare.push_back(std::move(batch.vertices));
    }
    batches.clear();
}

std::vector<UiVertex> UiDrawList::SpareVertices() {
    if (_spare.empty()) return {};
    std::vector<UiVertex> vertices = std::move(_spare.back());
    _spare.pop_back();
    return vertices;
}
