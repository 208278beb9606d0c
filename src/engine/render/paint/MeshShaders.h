/*
 * Holds the GLSL sources with which meshes are lit and rimmed. Both vertex shaders take a copy's
 * placement as three matrix rows in inputs 3 to 5, and its tint and extra values in 6 and 7, so
 * these locations must match what the painter feeds them. Each hands a finished colour to the same
 * fragment shader.
 */
#pragma once

// All light is worked out per vertex, which is what lets a software rasteriser keep up.
namespace Engine::MeshShaders {

// `inside` fades from the outdoor to the indoor rig across the room's walls: 0.0625 beyond the box
// it is 0, and as far within it is 1. The sign of `normal.w` picks the finish: above zero it
// scales the sheen, below zero it replaces the light with plain white, so the surface shows its
// own colour. The sheen is an eighth power less 0.12, which darkens slightly away from the
// highlight. A result of (2, 1, 0.5) is scaled to (1, 0.5, 0.25). The colour leaves multiplied by
// its alpha, as the blending must expect.
inline constexpr const char* Lit = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 extra; // emission, and -1 for a mirrored copy
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 room[2];  // centre, half size
uniform vec3 rigs[8];  // outdoors, then indoors: towards the key, key, above, below
out vec4 shade;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(world, 1.0);

    // Cofactors keep normals upright on stretched copies.
    vec3 n = extra.w * normalize(vec3(dot(cross(row1.xyz, row2.xyz), normal.xyz),
                                      dot(cross(row2.xyz, row0.xyz), normal.xyz),
                                      dot(cross(row0.xyz, row1.xyz), normal.xyz)));
    vec3 beyond = abs(world + n * 0.05 - room[0]) - room[1];
    float inside = clamp(0.5 - 8.0 * max(beyond.x, max(beyond.y, beyond.z)), 0.0, 1.0);
    vec3 towardsKey = mix(rigs[0], rigs[4], inside);
    vec3 key = mix(rigs[1], rigs[5], inside);
    // Some of the key comes from the eye, so that whatever the player turns to is lit and rounded.
    vec3 towardsEye = normalize(eye - world);
    vec3 light = mix(mix(rigs[3], rigs[7], inside), mix(rigs[2], rigs[6], inside), 0.5 + 0.5 * n.y) +
                 key * (0.8 * max(dot(n, towardsKey), 0.0) + 0.65 * max(dot(n, towardsEye), 0.0));

    float sheen = max(dot(n, normalize(towardsKey + towardsEye)), 0.0);
    sheen *= sheen;
    sheen *= sheen;
    sheen = (sheen * sheen - 0.12) * max(normal.w, 0.0);
    // A ghost keeps only the lightness of its colours: red furniture tinted green would otherwise turn black.
    vec3 own = tint.a < 1.0 ? vec3(0.5 + 0.5 * dot(color.rgb, vec3(0.3, 0.55, 0.15))) : color.rgb;
    vec3 rgb = own * tint.rgb * mix(light, vec3(1.0), max(-normal.w, 0.0)) + key * sheen + extra.rgb;
    // Scaled down rather than clipped, which would turn bright cream lemon.
    shade = vec4(rgb / max(max(rgb.r, rgb.g), max(rgb.b, 1.0)), 1.0) * (color.a * tint.a);
})";

/// Pushes each vertex outwards on the screen, and a little towards the eye so that what it stands on does not
/// swallow the rim.
inline constexpr const char* Rim = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 extra; // x is the width in pixels
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec2 halfScreen;
out vec4 shade;

void main() {
    mat3x4 rows = mat3x4(row0, row1, row2);
    vec4 clip = viewProjection * vec4(mix(vec4(position, 1.0) * rows, eye, 0.035), 1.0);
    vec4 along = viewProjection * vec4(vec4(normal, 0.0) * rows, 0.0);
    vec2 outwards = (along.xy * clip.w - clip.xy * along.w) * halfScreen;
    clip.xy += outwards / max(length(outwards), 1e-6) * extra.x / halfScreen * clip.w;
    gl_Position = clip;
    shade = vec4(tint.rgb, 1.0);
})";

// Adds nothing per pixel, so whatever the vertex shader puts in `shade` is only interpolated, its
// alpha already multiplied in.
inline constexpr const char* Plain = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

} // namespace Engine::MeshShaders
