/*
 * Lays out, tests and draws buttons that code asks for anew each frame, with all their data in one
 * shared state. BeginFrame drops old releases, NoteRelease adds new ones, ImmediateButton queues a
 * button and checks it against them, and EndFrame draws the queue and empties it. Releases must
 * therefore be noted after BeginFrame and before the buttons are asked for. Claims looks at the
 * rectangles kept by the latest EndFrame, since the current frame's buttons may not be queued yet.
 */
#include "engine/ui/immediate_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/content/resources.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {
const char* const DefaultFont = "fonts/OpenSans-Regular.ttf";
// In units of a 1280 × 720 layout: big enough for a thumb.
const Vector2 ButtonSize{280, 72};
constexpr float Margin = 16;
constexpr float Gap = 8;
constexpr float LabelSize = 28;
const Color Background{0.12f, 0.16f, 0.2f, 0.85f};
const Color Label{1, 1, 1, 1};

struct Button {
    // An own copy, because the caller's string_view need not last until EndFrame draws it.
    std::string label;
    Rect rect;
};

struct Release {
    Vector2 press;
    Vector2 release;
};

struct State {
    std::vector<Button> buttons;
    std::vector<Rect> lastRects;
    std::vector<Release> releases;
    std::shared_ptr<Font> font;
    bool fontLooked = false;
    TextArrangement label;  // set again for each button, in the same storage
};
Static<State> state;

float Scale() { return Canvas::ScaleFor(Vector2(Canvas::ScreenSize()), {1280, 720}, 0.5f); }

Font* LabelFont() {
    State& s = *state;
    if (!s.font && !s.fontLooked) {
        // Set before the attempt, so that a missing or unsuitable font is looked for once and not
        // every frame.
        s.fontLooked = true;
        if (Resources::Exists(DefaultFont))
            s.font = std::dynamic_pointer_cast<Font>(Resources::Load(DefaultFont));
    }
    return s.font.get();
}
}  // namespace

bool ImmediateButton(std::string_view label) {
    // The place depends on how many buttons are queued, so it must be taken before this one is
    // added.
    const Rect rect = ImmediateUi::NextRect();
    state->buttons.push_back({std::string(label), rect});
    const auto& releases = state->releases;
    return std::any_of(releases.begin(), releases.end(),
                       [&](const Release& r) { return rect.Contains(r.press) && rect.Contains(r.release); });
}

void ImmediateUi::SetFont(std::shared_ptr<Font> font) {
    state->font = std::move(font);
    // Also stops the default from being loaded, so setting a null font leaves the buttons without
    // labels.
    state->fontLooked = true;
}

bool ImmediateUi::Claims(Vector2 screenPoint) {
    const auto& rects = state->lastRects;
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.Contains(screenPoint); });
}

void ImmediateUi::NoteRelease(Vector2 pressPosition, Vector2 releasePosition) {
    state->releases.push_back({pressPosition, releasePosition});
}

void ImmediateUi::BeginFrame() { state->releases.clear(); }

Rect ImmediateUi::NextRect() {
    const float scale = Scale();
    const Vector2 size = ButtonSize * scale;
    const float index = static_cast<float>(state->buttons.size());
    // Counts down from the top edge: at scale 1 on a screen 720 high, the first button spans 632
    // to 704 and the second 552 to 624.
    const float top =
        static_cast<float>(Canvas::ScreenSize().y) - Margin * scale - index * (size.y + Gap * scale);
    const Vector2 min{Margin * scale, top - size.y};
    return {min, min + size};
}

void ImmediateUi::EndFrame(UiMesh& mesh) {
    State& s = *state;
    mesh.BeginScreen();
    Font* font = s.buttons.empty() ? nullptr : LabelFont();
    TextStyle style;
    style.fontSize = LabelSize * Scale();
    style.alignment = TextAlignment::Center;
    style.wrap = false;
    s.lastRects.clear();
    for (const Button& button : s.buttons) {
        mesh.Quad(nullptr, button.rect, {{0, 0}, {1, 1}}, Background);
        if (font) {
            // The arrangement is overwritten for the next button, so each label is drawn before
            // the loop goes on.
            ArrangeText(s.label, *font, button.label, style, button.rect, 1);
            DrawText(mesh, *font, s.label, Label);
        }
        s.lastRects.push_back(button.rect);
    }
    // NextRect counts this list, so emptying it lets the next frame start at the top again.
    s.buttons.clear();
}
