/*
 * Goes through the scene's renderers each frame and turns them into mesh copies and patches for
 * the painters that draw them. PaintSolids must run before PaintSeeThrough, since it starts the
 * mesh painter's frame and also gathers the glass that the second pass draws. The patch painter is
 * shared: it is filled and emptied once for shadows, once for sprites and lines, and once for
 * particles. Within each batch the order of adding is the order of blending.
 */
#include "engine/render/paint/ScenePainter.h"

#include "engine/render/ContactShadow.h"
#include "engine/render/Foreground.h"
#include "engine/render/Frame.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sky.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/WorldLine.h"
#include "engine/render/WorldModel.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/gl/State.h"
#include "engine/render/model/Models.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float RimReferenceHeight = 720;
constexpr float UnseenPixels = 0.8f;
constexpr float DashSpeed = 0.5f;
constexpr Color ShadowColor{0.13f, 0.07f, 0.08f};

// When several outlines name the same renderer, the first in the roster wins, because `emplace`
// does not overwrite. Null renderers and those not under the outline's object are skipped.
std::unordered_map<const WorldModel*, const Outline*> OutlinedRenderers() {
    std::unordered_map<const WorldModel*, const Outline*> outlined;
    for (const Outline* outline : Roster<Outline>::All()) {
        for (const WorldModel* renderer : outline->Renderers()) {
            if (renderer && renderer->Object()->IsUnder(outline->Object())) outlined.emplace(renderer, outline);
        }
    }
    return outlined;
}

/// How far, in its own units, a mesh may stray from its shape without it showing.
float UnseenError(const Frame& frame, const Bounds& bounds, const Mat4& matrix) {
    // Measured to the nearest point of the box. With the eye inside it the distance is 0, and so
    // is the error allowed.
    const float distance = glm::distance(frame.eye, glm::clamp(frame.eye, bounds.Min(), bounds.Max()));
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-6f});
    // At 10 metres, with 800 pixels per metre and a scale of 2, this gives 0.8 * 10 / 800 / 2 =
    // 0.005 units.
    return UnseenPixels * distance / frame.pixelsPerMetre / scale;
}

bool Sees(const Frame& frame, const PatchPainter::Patch& patch) {
    // The sum of the absolute half sides reaches all four corners along each axis; doubled, it is
    // the size of the enclosing box.
    return frame.Sees({patch.center, 2.0f * (glm::abs(patch.right) + glm::abs(patch.up))});
}

} // namespace

// Shadows are gathered along with the meshes but painted last, as they blend over what is already
// there. The sky follows the solids, so that its far depth loses to them.
void ScenePainter::PaintSolids(const Frame& frame) {
    _meshes.Begin(frame, Lighting::OfScene());
    AddMeshes(frame);
    AddContactShadows(frame);
    _meshes.PaintSolid();
    _meshes.PaintRims();
    if (Sky* sky = Sky::Current()) _sky.Paint(frame, *sky);
    Gl::BeginBlending(true);
    _patches.Paint(frame);
}

// The patches are painted before the glass and again after the particles, so glass blends over
// sprites and lines, and particles over glass.
void ScenePainter::PaintSeeThrough(const Frame& frame) {
    Gl::BeginBlending(true);
    AddSprites(frame);
    AddLines(frame);
    _patches.Paint(frame);
    _meshes.PaintGlass();
    AddParticles(frame);
    _patches.Paint(frame);
}

void ScenePainter::AddMeshes(const Frame& frame) {
    const auto outlined = OutlinedRenderers();
    for (const WorldModel* renderer : Roster<WorldModel>::All()) {
        if (!renderer->Mesh()) continue;
        const Mat4 matrix = Foreground::Place(*renderer->Object(), frame.eye);
        // Shadows are added before the mesh is tested, since a shadow can be in view when its mesh
        // is not. Each is tested on its own.
        for (const ShadowPatch& shadow : renderer->Mesh()->shadows) AddShadow(frame, shadow.Transformed(matrix));
        const Bounds bounds = renderer->Mesh()->bounds.Transformed(matrix);
        if (!frame.Sees(bounds)) continue;

        const Material& material = renderer->Material();
        MeshPainter::Copy copy{.mesh = &Models::Simplified(*renderer->Mesh(), UnseenError(frame, bounds, matrix)),
                               .matrix = matrix,
                               .tint = material.GetColor("_BaseColor"),
                               .emission = material.GetVector("_EmissionColor"),
                               .rimWidth = material.GetFloat("_OutlineWidth"),
                               .rimColor = material.GetColor("_OutlineColor")};
        // An outline takes the place of the rim given by the material.
        if (auto found = outlined.find(renderer); found != outlined.end()) {
            copy.rimWidth = found->second->Width();
            copy.rimColor = found->second->Color();
        }
        // Keeps rims in proportion to the picture: a width of 3 becomes 6 pixels at a height of
        // 1440.
        copy.rimWidth *= static_cast<float>(frame.height) / RimReferenceHeight;
        _meshes.Add(copy);
    }
}

void ScenePainter::AddContactShadows(const Frame& frame) {
    for (const ContactShadow* shadow : Roster<ContactShadow>::All()) {
        const SceneObject& object = *shadow->Object();
        const Vec3 position = object.Position();
        // Scales may be negative on mirrored objects, while a half size must not be.
        const Vec2 half = shadow->size * glm::abs(Vec2(object.WorldScale().x, object.WorldScale().z)) / 2.0f;
        const Quat heading = RotationFacing(Flat(object.Forward()));
        // The strength falls with height above the floor: with a reach of 1, an object 0.25 up
        // keeps 0.75 of it. The softness is at most the smaller half side.
        AddShadow(frame, {{position.x, shadow->floor, position.z},
                          heading * Axis::Right * half.x,
                          heading * Axis::Forward * half.y,
                          shadow->strength * InverseLerp(shadow->reach, 0, position.y - shadow->floor),
                          std::min({0.3f, half.x, half.y})});
    }
}

void ScenePainter::AddShadow(const Frame& frame, const ShadowPatch& shadow) {
    // Moves each edge out by half the softness, so that the fade is centred on the true edge. A
    // half side of 0.5 with a softness of 0.2 grows to 0.6 and fades between 0.6 and 0.4.
    const auto widened = [&](Vec3 half) { return half + Normalized(half) * shadow.soft / 2.0f; };
    // Large shadows lie on floors, where they must clear mats and markings; small ones must stay under small things.
    const float lift = std::clamp(shadow.soft * 0.06f, 0.001f, 0.013f);
    const PatchPainter::Patch patch{shadow.center + Axis::Up * lift, widened(shadow.right), widened(shadow.forward),
                                    ShadowColor.WithAlpha(shadow.strength)};
    if (Sees(frame, patch)) _patches.AddBlob(patch, shadow.soft, 1);
}

void ScenePainter::AddSprites(const Frame& frame) {
    struct Shown {
        Sprite sprite;
        PatchPainter::Patch patch;
        float depth;
    };
    std::vector<Shown> shown;
    for (const WorldSprite* renderer : Roster<WorldSprite>::All()) {
        const Mat4 matrix = Foreground::Place(*renderer->Object(), frame.eye);
        const Vec2 half = renderer->Size() / 2.0f;
        // The matrix's columns give the sprite's centre (3), its right (0) and up (1) directions
        // and, below, the normal of its plane (2).
        const PatchPainter::Patch patch{matrix[3], matrix[0] * half.x, matrix[1] * half.y, renderer->Color()};
        // The distance to its plane, not to its centre, keeps stacked sprites in order from every side.
        const float depth = std::abs(glm::dot(Normalized(matrix[2]), patch.center - frame.eye));
        if (renderer->Sprite() && Sees(frame, patch)) shown.push_back({renderer->Sprite(), patch, depth});
    }
    // Farthest first, because patches blend in the order they are added.
    std::ranges::stable_sort(shown, std::greater(), &Shown::depth);
    for (const auto& [sprite, patch, depth] : shown) {
        const float side = 2 * std::max(glm::length(patch.right), glm::length(patch.up));
        // Estimates the longer side on the screen, to ask for a texture of that size: 1 metre seen
        // from 2 metres at 800 pixels per metre needs 400. The least distance prevents a division
        // by zero, and 512 is the most requested.
        const float pixels = side * frame.pixelsPerMetre / std::max(glm::distance(patch.center, frame.eye), 0.05f);
        _patches.AddPicture(patch, frame.sprites.TextureOf(sprite, static_cast<int>(std::min(pixels, 512.0f))));
    }
}

void ScenePainter::AddLines(const Frame& frame) {
    for (const WorldLine* line : Roster<WorldLine>::All()) {
        // The round ends add one width to each dash, so the period includes it and the visible gap
        // equals the dash. A dash of 0.2 and a width of 0.1 repeat every 0.5, with 0.3 painted.
        const float radius = line->width / 2, period = 2 * line->dash + line->width;
        const auto addStroke = [&](Vec3 from, Vec3 to, Vec3 direction) {
            const Vec3 center = (from + to) / 2.0f;
            // At right angles to both the line and the view, so the flat stroke turns its face to
            // the eye.
            const Vec3 across = Normalized(glm::cross(direction, center - frame.eye)) * radius;
            _patches.AddBlob({center, (to - from) / 2.0f + direction * radius, across, line->color}, radius, 0.25f);
        };
        // The dashes are counted from the end, which stands still while the start follows someone about.
        float next = line->dash > 0 ? -static_cast<float>(std::fmod(Time::PreciseNow() * DashSpeed, period)) : 0;
        // Runs from the last point back to the first. Fewer than two points draw nothing.
        for (size_t i = line->Points().size(); i-- > 1;) {
            const Vec3 from = line->Points()[i], to = line->Points()[i - 1], direction = Normalized(to - from);
            const float length = glm::distance(from, to);
            if (line->dash <= 0) addStroke(from, to, direction);
            for (; line->dash > 0 && next < length; next += period) {
                const float end = std::min(next + line->dash, length);
                // A negative `next` is a dash begun before this segment, of which only the part
                // past 0 is drawn here.
                if (end > 0) addStroke(from + direction * std::max(next, 0.0f), from + direction * end, direction);
            }
            // Steps back one period, so that a dash cut off at a corner goes on in the next
            // segment. With a dash of 0.2, a period of 0.5 and a length of 0.6, `next` goes from
            // 1.0 to -0.1, and the remaining 0.1 is drawn there.
            next -= length + period;
        }
    }
}

void ScenePainter::AddParticles(const Frame& frame) {
    for (const ParticleEmitter* system : Roster<ParticleEmitter>::All()) {
        for (const auto& [position, size, color] : system->Particles()) {
            // Spanned by the frame's own right and up, so it faces the viewer. A radius of half
            // the size leaves no straight part and makes a disc.
            const PatchPainter::Patch patch{position, frame.right * size / 2.0f, frame.up * size / 2.0f, color};
            if (Sees(frame, patch)) _patches.AddBlob(patch, size / 2, system->Softness());
        }
    }
}

} // namespace Engine
