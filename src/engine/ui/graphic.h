#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/colored.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

class Canvas;
class Texture;

/// Collects an interface's triangles into the frame's draw list, joining neighbours that share a texture.
class UiMesh {
public:
    explicit UiMesh(UiDrawList& list) : _list(list) {}

    /// Following triangles are in this canvas's units.
    void Begin(const Canvas& canvas);
    /// Following triangles are in screen pixels.
    void BeginScreen();
    /// Following triangles are turned so (RectTransform::Turns), until the next call.
    void Turn(const Matrix4& turns);

    void Quad(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv, Color color);
    void Triangle(const std::shared_ptr<const Texture>& texture, const Vector2 (&points)[3],
                  const Vector2 (&uvs)[3], Color color);
    /// A glyph: its pen point in canvas units lands on a whole screen pixel, its picture keeps its pixels.
    void Glyph(const std::shared_ptr<const Texture>& atlas, Vector2 pen, Vector2 offsetPixels,
               Vector2 sizePixels, const Rect& uv, Color color);

private:
    std::vector<UiVertex>& Batch(const std::shared_ptr<const Texture>& texture, bool alphaOnly);
    Vector3 Output(Vector2 point) const;
    void PushQuad(std::vector<UiVertex>& batch, const Vector3 (&corners)[4], const Rect& uv, Color color);

    UiDrawList& _list;
    Matrix4 _space{1};
    Matrix4 _toOutput{1};
    bool _inWorld = false;
    bool _turned = false;
    float _pixelsPerUnit = 1;
};

/// What an interface element shows: a colour, and whether the pointer stops on it.
class Graphic : public Component, public IColored {
public:
    Color color;
    /// The pointer stops here (and its events go to this object and its parents).
    bool raycastTarget = true;
    /// Widens the area the pointer hits beyond the rectangle, in canvas units, for thumb-sized targets.
    float raycastPadding = 0;

    static void Describe(Type<Graphic>& type);

    /// Its colour as drawn: its own, times a control's tint.
    Color DrawColor() const;
    void SetTint(Color tint) { _tint = tint; }
    /// The own colour, for fades and flashes.
    Color GetColor() const override { return color; }
    void SetColor(const Color& newColor) override { color = newColor; }
    RectTransform* GetRectTransform() const { return Object().GetComponent<RectTransform>(); }
    /// Whether a screen point falls on it, for the pointer.
    bool HitTest(Vector2 screenPoint) const;

    /// Adds its triangles to the mesh, in its canvas's units.
    virtual void Draw(UiMesh& mesh) = 0;

private:
    Color _tint;
};

/// Multiplies two colours channel by channel.
Color operator*(Color a, Color b);
