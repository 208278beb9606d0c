/*
 * Paints the scene and interface into the window or, when that is hidden, into a target of its
 * own. Draw picks the framebuffer and Paint fills whichever is bound, so binding comes first.
 * Capture paints the picture afresh and reads it back.
 */
#include "engine/render/Display.h"

#include "engine/app/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/gl/State.h"
#include "engine/render/paint/ScenePainter.h"
#include "engine/ui/paint/UiPainter.h"

namespace Engine {
namespace {

constexpr int SmoothSamples = 4;

} // namespace

/// Everything that lives in the window's context.
struct Display::Painters {
    SpriteCache sprites;
    ScenePainter scene;
    UiPainter ui;
    /// Stands in for the window when that is not shown.
    std::optional<Gl::Target> target;
};

Display::Display(const std::string& title, bool shown)
    : _window(title, Screen::Size(), shown), _shown(shown), _painters(std::make_unique<Painters>()) {
    if (shown) Screen::SetSize(_window.PixelSize());
}

Display::~Display() = default;

DrawStats Display::Draw() {
    if (_shown) {
        // The size is renewed before painting because the camera's projection depends on it.
        Screen::SetSize(_window.PixelSize());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Paint();
        _window.Present();
        return _stats;
    }
    const glm::ivec2 size = Screen::Size();
    std::optional<Gl::Target>& target = _painters->target;
    // The target is kept from one draw to the next and made anew only when the screen size
    // changes.
    if (!target || glm::ivec2(target->Width(), target->Height()) != size) {
        target.emplace(size.x, size.y, _window.IsSoftware() ? 0 : SmoothSamples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->Id());
    Paint();
    glFinish();
    return _stats;
}

Picture Display::Capture() {
    const glm::ivec2 size = Screen::Size();
    const Gl::Target resolved(size.x, size.y, 0), sampled(size.x, size.y, SmoothSamples);
    Paint();
    // Blits are clipped by the scissor test, so one left on by painting would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Id());
    // Merges the samples of each pixel, since a multisampled target cannot be read directly.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Id());
    return Picture::FromFramebuffer(size.x, size.y);
}

void Display::Paint() {
    const glm::ivec2 size = Screen::Size();
    const Camera* camera = Camera::Main();
    _stats = {};
    Frame frame(camera ? camera->ViewProjection() : Mat4(1), camera ? camera->Object()->Position() : Vec3(), size.x,
                size.y, _stats, _painters->sprites);
    frame.inSoftware = _window.IsSoftware();
    Gl::BeginPicture(size.x, size.y, background);
    // Without a camera only the background and the screen interface are drawn.
    if (camera) {
        // Solids come first, so that what is blended afterwards has them to blend with.
        _painters->scene.PaintSolids(frame);
        Gl::BeginBlending(true);
        _painters->ui.PaintWorld(frame);
        _painters->scene.PaintSeeThrough(frame);
    }
    Gl::BeginBlending(false);
    _painters->ui.PaintScreen(frame);
}

} // namespace Engine
