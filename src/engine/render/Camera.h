#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A perspective view along its object's forward, filling the screen. Screen points are pixels from the bottom
/// left, viewport points are fractions of the screen; the z of both is the distance ahead, negative behind.
class Camera : public Component {
public:
    Camera() { _roster.Join(this); }

    /// The newest running camera or, while none runs yet, the first.
    static Camera* Main();

    /// Vertical, in degrees, on the present screen.
    float FieldOfView() const;
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    Vec3 ToViewport(Vec3 world) const;
    Vec3 ToScreen(Vec3 world) const;
    Vec3 FromScreen(Vec3 screen) const;
    /// Starts at the camera.
    Ray RayThrough(Vec2 screen) const;

    Mat4 ViewProjection() const;

    void Describe(Fields& fields) override;

private:
    /// Half the size of the view one metre ahead.
    Vec2 HalfExtent() const;

    float _fieldOfView = 60;
    float _near = 0.04f;
    float _far = 150;
    /// A screen narrower than this sees more above and below in place of less to the sides.
    float _narrowestAspect = 1.6f;
    Roster<Camera> _roster;
};

} // namespace Engine
