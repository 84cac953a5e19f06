#pragma once

/// What the physics world keeps for a collider or a body while it is in the world. Their insides are
/// the world's own business, so the components hold them only through these handles.
struct ColliderState;
struct BodyState;

struct PhysicsStateDeleter {
    void operator()(ColliderState* state) const;
    void operator()(BodyState* state) const;
};
