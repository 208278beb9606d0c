/*
 * Converts between world, viewport and screen points and builds the projection for drawing.
 * HalfExtent supplies the size of the view to all of these, so picking and drawing agree on any
 * screen shape.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Platform.h"
#include "engine/assets/Fields.h"

namespace Engine {

Camera* Camera::Main() {
    const auto& all = Roster<Camera>::All();
    auto running = std::find_if(all.rbegin(), all.rend(), [](Camera* camera) { return camera->IsRunning(); });
    return running != all.rend() ? *running : all.empty() ? nullptr : all.front();
}

Vec2 Camera::HalfExtent() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Below the narrowest aspect both sides grow: at 1.2 against 1.6 the factor is 1.33, which
    // holds the half width at 1.6 times the tangent.
    return Vec2(aspect, 1) * std::tan(glm::radians(_fieldOfView / 2)) * std::max(1.0f, _narrowestAspect / aspect);
}

float Camera::FieldOfView() const {
    return 2 * glm::degrees(std::atan(HalfExtent().y));
}

Vec3 Camera::ToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(Object()->Rotation()) * (world - Object()->Position());
    // Keeps the division away from zero for points level with the camera, without losing the sign
    // that tells ahead from behind.
    const float depth = std::copysign(std::max(std::abs(local.z), 1e-6f), local.z);
    return {Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ToScreen(Vec3 world) const {
    return ToViewport(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::FromScreen(Vec3 screen) const {
    // The offset has a depth of exactly 1, so multiplying by z yields a point that far ahead, not
    // that far along the ray.
    const Vec3 local((Vec2(screen) / Screen::Size() * 2.0f - 1.0f) * HalfExtent(), 1);
    return Object()->Position() + Object()->Rotation() * local * screen.z;
}

Ray Camera::RayThrough(Vec2 screen) const {
    return {Object()->Position(), Normalized(FromScreen({screen, 1}) - Object()->Position())};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent();
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, _near, _far) *
           glm::translate(glm::mat4_cast(glm::conjugate(Object()->Rotation())), -Object()->Position());
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", _fieldOfView);
    fields("near", _near);
    fields("far", _far);
    fields("narrowestAspect", _narrowestAspect);
}

} // namespace Engine
