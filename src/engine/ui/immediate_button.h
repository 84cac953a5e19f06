#pragma once

#include <memory>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/ui/rect_transform.h"

class Font;
class UiMesh;

/// Draws a labelled button over the interface for this frame, below the ones drawn before it in the
/// frame; true in the frame in which a press that began on it ends on it.
bool ImmediateButton(std::string_view label);

/// The frame of the buttons made in code: where they sit, and the presses they take from the interface.
class ImmediateUi {
public:
    /// The font of the labels; by default the game's regular font, when the assets have one.
    static void SetFont(std::shared_ptr<Font> font);
    /// Whether a screen point falls on a button drawn last frame, so that the press is theirs.
    static bool Claims(Vector2 screenPoint);
    static void NoteRelease(Vector2 pressPosition, Vector2 releasePosition);
    /// Forgets last frame's releases; the interface calls it as the frame starts.
    static void BeginFrame();
    /// Draws this frame's buttons and keeps their places for the next frame's presses.
    static void EndFrame(UiMesh& mesh);
    /// Where the next button of this frame goes, in screen pixels.
    static Rect NextRect();
};
