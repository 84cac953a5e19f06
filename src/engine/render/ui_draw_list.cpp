#include "engine/render/ui_draw_list.h"

#include "engine/base/process_state.h"

UiDrawList& UiDrawList::Current() {
    static Static<UiDrawList> list;
    return *list;
}

// Kept last batch first, so that the next frame's first batch takes the first batch's storage: a frame
// like the last one finds each list already as large as it needs.
void UiDrawList::Clear() {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        batch->vertices.clear();
        _spare.push_back(std::move(batch->vertices));
    }
    batches.clear();
}

std::vector<UiVertex> UiDrawList::SpareVertices() {
    if (_spare.empty()) return {};
    std::vector<UiVertex> vertices = std::move(_spare.back());
    _spare.pop_back();
    return vertices;
}
