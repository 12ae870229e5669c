/*
 * Holds the GLSL for toon figures, their outlines and scenery. Each vertex main is appended to the
 * common prelude, so it uses inputs, uniforms and `Turned` without declaring them. A pose has the
 * rows of its matrix as columns, so vectors are multiplied from the left. The projection is one
 * factor for each axis with w fixed at 1, which means no perspective. Locations and uniform names
 * must agree with those in MeshRenderer.
 */
#pragma once

#include <string_view>

namespace engine {

/// What every mesh's vertex shader starts with. It works in the camera's space: x right, y up, z towards the viewer.
/// Colours are multiplied as sRGB throughout, as the palettes were chosen that way.
inline constexpr std::string_view kMeshVertexPrelude = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 outlineDirection;
layout(location = 3) in vec4 colorAndUnlit;
layout(location = 4) in float gloss;
layout(location = 5) in float part;
uniform mat3x4 parts[32];
uniform vec3 projection;
uniform vec4 tint;
uniform vec4 flash;

vec3 Turned(vec3 direction, mat3x4 pose) {
  vec3 turned = vec4(direction, 0) * pose;
  return turned * inversesqrt(max(dot(turned, turned), 1e-12));
}
)";

// The flash covers the tinted colour and raises the unlit share with it: at a flash alpha of 1 the
// figure shows the plain flash colour, with no shading. The tint's alpha is not read here, as
// blending applies it.
inline constexpr std::string_view kToonVertexMain = R"(
out vec4 paint;
out vec4 surface;
void main() {
  mat3x4 pose = parts[int(part)];
  paint = vec4(mix(colorAndUnlit.rgb * tint.rgb, flash.rgb, flash.a), mix(colorAndUnlit.a, 1., flash.a));
  surface = vec4(Turned(normal, pose), gloss);
  gl_Position = vec4((vec4(position, 1) * pose) * projection, 1);
})";

// Light falls in two steps. A `facing` below .2 is full shade, from .3 to .7 it is 72% of the way
// to lit, and above .8 fully lit; at .5 the red factor is .68 + .72 * .40 = .968. The normal is
// normalised again because interpolation between vertices shortens it.
inline constexpr std::string_view kToonFragmentShader = R"(
const vec3 kLight = vec3(-.501, .346, .792);
const vec3 kHighlight = vec3(-.330, .228, .916);
const vec3 kRimSide = vec3(.9, .432, -.075);
const vec3 kShade = vec3(.68, .62, .84);
const vec3 kLit = vec3(1.08, 1.04, .97);
const vec3 kRim = vec3(.21, .29, .36);
in vec4 paint;
in vec4 surface;
out vec4 result;
void main() {
  vec3 n = normalize(surface.xyz);
  float facing = dot(n, kLight);
  vec3 color = paint.rgb * mix(kShade, kLit, .72 * smoothstep(.2, .3, facing) + .28 * smoothstep(.7, .8, facing));
  color += kRim * smoothstep(.5, .66, 1. - n.z) * smoothstep(.1, .6, dot(n, kRimSide));
  color += surface.w * .42 * smoothstep(.972, .984, dot(n, kHighlight));
  result = vec4(mix(color, paint.rgb, paint.a), 1);
})";

// Directions at least .55 long on screen are stretched to the full width, while shorter ones,
// which point mostly along the view, move less: .22 gives .4 of it. A zero direction stays zero
// and leaves its vertex in place. The push back lets the body win the depth test where both cover
// a pixel.
inline constexpr std::string_view kOutlineVertexMain = R"(
const vec3 kInk = vec3(.11, .06, .17);
const float kPushBack = .035;
uniform float width;
flat out vec3 ink;
void main() {
  mat3x4 pose = parts[int(part)];
  vec2 outwards = Turned(outlineDirection, pose).xy;
  outwards /= max(length(outwards), .55);
  ink = mix(kInk, colorAndUnlit.rgb, .13);
  gl_Position = vec4((vec4(position, 1) * pose + vec3(outwards * width, -kPushBack)) * projection, 1);
})";

inline constexpr std::string_view kOutlineFragmentShader = R"(
flat in vec3 ink;
out vec4 result;
void main() { result = vec4(ink, 1); })";

// The three weights add up to 1, so from 8.6 units beside the view's centre the paint is all
// gloom; at 6.9 it is about .45. Unlit paint is mixed in last and so escapes both light and gloom.
// The flash is not used.
inline constexpr std::string_view kSceneryVertexMain = R"(
const vec3 kShade = vec3(.56, .56, .74);
const vec3 kLit = vec3(1.06, 1.03, .96);
uniform vec3 sun;
uniform vec3 gloom;
out vec3 color;
void main() {
  mat3x4 pose = parts[int(part)];
  vec3 light = mix(kShade, kLit, smoothstep(-.25, .85, dot(Turned(normal, pose), sun)));
  vec3 seen = vec4(position, 1) * pose;
  float aside = .2 * smoothstep(3.5, 7.2, abs(seen.x)) + .25 * smoothstep(5.9, 6.9, abs(seen.x)) +
                .55 * smoothstep(6.9, 8.6, abs(seen.x));
  vec3 paint = colorAndUnlit.rgb * tint.rgb;
  color = mix(mix(paint * light, gloom, aside), paint, colorAndUnlit.a);
  gl_Position = vec4(seen * projection, 1);
})";

inline constexpr std::string_view kSceneryFragmentShader = R"(
in vec3 color;
out vec4 result;
void main() { result = vec4(color, 1); })";

}  // namespace engine
