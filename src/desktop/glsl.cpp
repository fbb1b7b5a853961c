/*
 * Holds the GLSL text from which the programs are put together, as pieces that do not stand alone.
 * The version comes first; a stage that calls `Shade` then needs the prelude and a `Shade` before
 * it, and one that calls `uUv` needs one of the two texture coordinate pieces as well. Vertex and
 * fragment stages are joined by the names and types of their `v` variables, so a change to one on
 * either side has to be made on the other. Material colours travel as they are shown, and only the
 * lighting of the surface stage works in linear light.
 */
#include "desktop/glsl.h"

#include "engine/render/geometry.h"

namespace Desktop::Glsl {

// The vertex stage is plain text and cannot read the constant, so its array has the 256 written
// out. With a higher limit and the old text, a joint's index could point past the end of the
// block. At three rows a joint the block takes 3 * 256 * 16 = 12288 bytes, which fits the 16384
// that OpenGL ES 3 guarantees for a block.
static_assert(Engine::kMaxSkinJoints == 256, "the surface's vertex stage holds the rows of 256 joints");

// The text starts right after the bracket because `#version` has to be on the very first line of a
// GLSL ES 3 shader; the other pieces may open with a line break. Fragment stages have no default
// precision for floats and would not compile without one.
const char* const kVersion = R"(#version 300 es
precision highp float;
precision highp int;
)";

const char* const kShadePrelude = R"(
uniform sampler2D _MainTex;
uniform sampler2D _Mask;
uniform vec4 _Color;
uniform float _Time;
uniform vec2 _TargetSize;
uniform bool uSrgb_MainTex;
// A texture of colours in sRGB comes decoded to linear light, and so filtered as light adds up; this takes it back to
// the colour shown for it, as every other colour of a material is given. Another comes as it is.
vec4 uShown(vec4 sampled, bool decoded) {
    return decoded ? vec4(pow(sampled.rgb, vec3(1.0 / 2.2)), sampled.a) : sampled;
}
#line 1
)";

// Gives a colour as shown, not a linear one, as the stages that call it expect; alpha is the
// product of the texture's and the colour's.
const char* const kDefaultShade = R"(
vec4 Shade(vec2 uv) { return uShown(texture(_MainTex, uv), uSrgb_MainTex) * _Color; }
)";

// Each joint is stored as three rows, while `mat4` takes columns, hence the transpose; joint 5
// reads entries 15 to 17. The weights have to add up to 1, because their sum ends up in `local.w`
// and would scale the position. As an example of the cofactors, a stretch by 2 along x gives the
// diagonal 1, 2, 2, which is the inverse transpose times the determinant. Normals therefore leave
// here at any length, and the fragment stage normalizes them. A shape gets a tangent whose w is 0,
// which tells the fragment stage to skip the normal map.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tangent;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 joints;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec2 uv2;
uniform mat4 uToWorld;
uniform mat4 uWorldToClip;
uniform vec4 uTexCoords;
uniform bool uGeometry;         // a model's mesh, with tangents and colours, rather than a shape
uniform bool uSkinned;
// The top three rows of each joint's matrix. A block holds more than the plain uniforms that a device need have.
layout(std140) uniform Joints {
    vec4 uJoints[3 * 256];
};
out vec3 vPosition;
out vec3 vNormal;
out vec4 vTangent;
out vec4 vColor;
out vec2 vUv;
out vec2 vUv2;

mat4 uJoint(float index) {
    int i = 3 * int(index);
    return transpose(mat4(uJoints[i], uJoints[i + 1], uJoints[i + 2], vec4(0.0, 0.0, 0.0, 1.0)));
}

// A matrix's cofactors turn normals as its inverse transpose does, so that a surface stretched more one way than
// another keeps its normals across it, and they exist for a flattened matrix too. A matrix that mirrors turns them to
// the surface's other side, as it turns the order of its corners.
mat3 uCofactors(mat3 m) { return mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])); }

// -1 for a matrix that mirrors, 1 for one that does not.
float uHandedness(mat3 m) { return dot(cross(m[0], m[1]), m[2]) < 0.0 ? -1.0 : 1.0; }

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 localNormal = normal;
    vec3 localTangent = tangent.xyz;
    float toWorldHandedness = uHandedness(mat3(uToWorld));
    // Which way the bitangent runs from the normal and the tangent, as the mirrors that turn them turn it.
    float handedness = toWorldHandedness;
    if (uSkinned) {
        // A skin that mirrors is drawn in the order that it turns its corners to, and its normals go with them.
        mat4 skin = weights.x * uJoint(joints.x) + weights.y * uJoint(joints.y) + weights.z * uJoint(joints.z) +
                    weights.w * uJoint(joints.w);
        local = skin * local;
        localNormal = uCofactors(mat3(skin)) * normal;
        localTangent = mat3(skin) * tangent.xyz;
        handedness *= uHandedness(mat3(skin));
    }
    vec4 world = uToWorld * local;
    // An object that mirrors is drawn with its corners' order turned back, so its normals are turned back too.
    vNormal = toWorldHandedness * (uCofactors(mat3(uToWorld)) * localNormal);
    vTangent = uGeometry ? vec4(mat3(uToWorld) * localTangent, tangent.w * handedness) : vec4(0.0);
    vColor = uGeometry ? color : vec4(1.0);
    vPosition = world.xyz;
    vUv = uTexCoords.xy + uv * uTexCoords.zw;
    vUv2 = uTexCoords.xy + uv2 * uTexCoords.zw;
    gl_Position = uWorldToClip * world;
}
)";

// The rows go unused, but `uUv` keeps the same parameters as in the moved piece, so that the same
// fragment stages compile after either. Any set but 1 reads the first coordinates.
const char* const kSurfaceTexCoords = R"(
in vec2 vUv;
in vec2 vUv2;

// The texture coordinates of a set, as they are.
vec2 uUv(int set, vec4 toU, vec4 toV) { return set == 1 ? vUv2 : vUv; }
)";

const char* const kMovedSurfaceTexCoords = R"(
in vec2 vUv;
in vec2 vUv2;

// The texture coordinates of a set, moved, turned and scaled by the rows of a texture's transform, if it has one.
vec2 uUv(int set, vec4 toU, vec4 toV) {
    vec2 uv = set == 1 ? vUv2 : vUv;
    return toU.a == 0.0 ? uv : vec2(dot(toU.rgb, vec3(uv, 1.0)), dot(toV.rgb, vec3(uv, 1.0)));
}
)";

// `uIlluminate` takes colours to linear light, adds up the lights and goes back through
// `uToDisplay`, where a linear 1.0 comes out at about 0.96. Fog is mixed in after that, among
// colours as shown. Only light 0 is looked up in the shadow map, so the light that the map was
// drawn for has to come first, and the arrays hold 8 lights at most. Points outside the map count
// as lit, and shadows fade out towards its edge. A light with a range falls off by the square: 5
// away with a range of 10 leaves a quarter. A cone of -1 means no spot.
const char* const kSurfaceFragment = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec4 vTangent;
in vec4 vColor;
out vec4 outColor;

uniform vec4 _Emission;
uniform float _Smoothness;
uniform float _Metallic;
uniform float _Cutoff;
uniform sampler2D _NormalMap;
uniform sampler2D _EmissionMap;
uniform sampler2D _MetallicMap;  // roughness in green, metalness in blue
uniform sampler2D _OcclusionMap; // in red, the share of the light from around that reaches the surface
uniform float _NormalScale;
uniform float _OcclusionStrength;
uniform bool uSrgb_EmissionMap;
// The set of texture coordinates that each texture reads, and the rows of its transform.
uniform int _MainTexUv;
uniform int _NormalMapUv;
uniform int _EmissionMapUv;
uniform int _MetallicMapUv;
uniform int _OcclusionMapUv;
uniform vec4 _MainTexUvU, _MainTexUvV;
uniform vec4 _NormalMapUvU, _NormalMapUvV;
uniform vec4 _EmissionMapUvU, _EmissionMapUvV;
uniform vec4 _MetallicMapUvU, _MetallicMapUvV;
uniform vec4 _OcclusionMapUvU, _OcclusionMapUvV;
uniform bool uHasNormalMap;
uniform vec4 uTint;
uniform vec4 uReflection;
uniform bool uLit;
uniform bool uBlended;
uniform vec3 uEye;
uniform vec4 uAmbientAbove;
uniform vec4 uAmbientBelow;
uniform vec4 uFogColor;
uniform vec2 uFogRange;

uniform int uLightCount;
uniform vec4 uLightPlace[8];  // position; range, or 0 for a directional light
uniform vec4 uLightAim[8];    // direction; cosine of half a spot's opening
uniform vec4 uLightColor[8];  // colour; intensity

uniform highp sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;   // in the map; 0 without shadows
uniform float uShadowOffset;  // in the world

vec3 uToLinear(vec3 color) { return pow(max(color, 0.0), vec3(2.2)); }

// Leaves all but the brightest tones as they are, and rolls those off instead of clipping them.
vec3 uToDisplay(vec3 color) {
    vec3 excess = max(color - 0.75, 0.0);
    return pow(min(color, 0.75) + 0.25 * (1.0 - exp(-4.0 * excess)), vec3(1.0 / 2.2));
}

float uSunlight(vec3 normal) {
    if (uShadowTexel == 0.0) return 1.0;
    vec3 p = (uWorldToShadow * vec4(vPosition + normal * uShadowOffset, 1.0)).xyz;
    float edge = max(abs(p.x), max(abs(p.y), abs(p.z)));
    if (edge >= 1.0) return 1.0;
    p = p * 0.5 + 0.5;
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z));
        }
    }
    return mix(sum / 9.0, 1.0, smoothstep(0.85, 1.0, edge));
}

// The normal map's picture gives the normal in the space of the surface's tangent, bitangent and normal.
vec3 uSurfaceNormal() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    if (!uHasNormalMap || vTangent.w == 0.0) return normal;
    vec3 tangent = normalize(vTangent.xyz - normal * dot(normal, vTangent.xyz));
    vec3 bitangent = cross(normal, tangent) * vTangent.w;
    vec2 uv = uUv(_NormalMapUv, _NormalMapUvU, _NormalMapUvV);
    vec3 bent = (texture(_NormalMap, uv).xyz * 2.0 - 1.0) * vec3(_NormalScale, _NormalScale, 1.0);
    return normalize(tangent * bent.x + bitangent * bent.y + normal * bent.z);
}

vec3 uEmission() {
    vec2 uv = uUv(_EmissionMapUv, _EmissionMapUvU, _EmissionMapUvV);
    return _Emission.rgb * uShown(texture(_EmissionMap, uv), uSrgb_EmissionMap).rgb;
}

// Darkens only the light that comes from around, not that of the lights.
float uOcclusion() {
    vec2 uv = uUv(_OcclusionMapUv, _OcclusionMapUvU, _OcclusionMapUvV);
    return 1.0 + _OcclusionStrength * (texture(_OcclusionMap, uv).r - 1.0);
}

vec3 uIlluminate(vec3 albedo) {
    vec3 normal = uSurfaceNormal();
    vec3 toEye = normalize(uEye - vPosition);
    vec4 surface = texture(_MetallicMap, uUv(_MetallicMapUv, _MetallicMapUvU, _MetallicMapUvV));
    float smoothness = 1.0 - (1.0 - _Smoothness) * surface.g;
    float metallic = _Metallic * surface.b;
    float gloss = smoothness * smoothness;
    float sharpness = exp2(3.0 + 7.0 * smoothness);

    float occlusion = uOcclusion();
    vec3 diffuse = uToLinear(mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5)) * occlusion;
    float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 4.0);
    vec3 specular = uToLinear(uReflection.rgb) * gloss * mix(0.08, 0.8, grazing) * occlusion;

    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = -uLightAim[i].xyz;
        float reach = i == 0 ? uSunlight(normal) : 1.0;
        if (uLightPlace[i].w > 0.0) {
            vec3 way = uLightPlace[i].xyz - vPosition;
            float fade = max(1.0 - length(way) / uLightPlace[i].w, 0.0);
            float cone = uLightAim[i].w;
            toLight = normalize(way);
            reach *= fade * fade;
            if (cone > -1.0) reach *= smoothstep(cone, mix(cone, 1.0, 0.3), dot(-toLight, uLightAim[i].xyz));
        }
        vec3 light = uToLinear(uLightColor[i].rgb) * uLightColor[i].a * reach * max(dot(normal, toLight), 0.0);
        diffuse += light;
        specular += light * gloss * 1.5 * pow(max(dot(normal, normalize(toLight + toEye)), 0.0), sharpness);
    }
    // A metal tints what it reflects. It keeps half of its own colour, since there is little around it to reflect.
    vec3 base = uToLinear(albedo);
    vec3 tint = mix(vec3(1.0), base, metallic);
    return uToDisplay(base * (1.0 - 0.5 * metallic) * diffuse + specular * tint + uToLinear(uEmission()));
}

void main() {
    // A model's vertex colours are linear, as its colour factors are; every other colour here is as shown.
    vec4 color = Shade(uUv(_MainTexUv, _MainTexUvU, _MainTexUvV)) * uTint * uShown(vColor, true);
    color.a *= texture(_Mask, vUv).a;
    if (_Cutoff > 0.0) {
        if (color.a < _Cutoff) discard;
        color.a = 1.0;
    }
    vec3 rgb = uLit ? uIlluminate(color.rgb) : color.rgb + uEmission();
    if (uFogRange.y > uFogRange.x) {
        rgb = mix(rgb, uFogColor.rgb, smoothstep(uFogRange.x, uFogRange.y, distance(uEye, vPosition)));
    }
    outColor = vec4(rgb, uBlended ? color.a : 1.0);
}
)";

// Maps 0 to 1 onto clip space's -1 to 1, so that 0.25 lands at -0.5 and a y of 0 is the bottom of
// the target. What lies beyond 0 to 1 is clipped.
const char* const kFlatVertex = R"(
layout(location = 0) in vec2 position;  // from 0 to 1 across the target
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `uIgnoreAlpha` drops the alpha of the picture and of the mask but not that of the vertex colour,
// so a quad can still be faded. With a picture at 0.2, a full mask and a vertex colour at 0.5, the
// result is 0.5 when it is set and 0.1 when it is not.
const char* const kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
uniform bool uIgnoreAlpha;

void main() {
    vec4 color = Shade(vUv);
    color.a = uIgnoreAlpha ? 1.0 : color.a * texture(_Mask, vUv).a;
    outColor = color * vColor;
}
)";

// Calls no `Shade`. The middle of the target looks along `uForward`, and `uRight` and `uUp` reach
// from there to the edges, so their lengths set the field of view. The horizon's colour gives way
// quickly: at a ray height of 0.25 the mix is already 63 percent sky. The sun is a wide glow plus
// a disc whose rim lies between about 1.6 and 2.1 degrees from its centre, which holds only while
// `uToSun` has length 1. Both fade to nothing at the horizon, so no sun shows below it.
const char* const kSkyFragment = R"(
in vec2 vUv;
out vec4 outColor;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec4 uSky;
uniform vec4 uHorizon;
uniform vec3 uToSun;
uniform vec4 uSunColor;

void main() {
    vec3 ray = normalize(uForward + (vUv.x * 2.0 - 1.0) * uRight + (vUv.y * 2.0 - 1.0) * uUp);
    vec3 color = mix(uHorizon.rgb, uSky.rgb, 1.0 - exp(-4.0 * max(ray.y, 0.0)));
    float toward = max(dot(ray, uToSun), 0.0);
    float sun = 0.25 * pow(toward, 48.0) + smoothstep(0.9993, 0.9996, toward);
    outColor = vec4(color + uSunColor.rgb * sun * smoothstep(0.0, 0.05, ray.y), 1.0);
}
)";

// Depth is written without any help from the fragment stage, so an empty `main` is enough and
// neither a `Shade` nor texture coordinates are needed.
const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kCutOutShadowFragment = R"(
in vec4 vColor;
uniform float _Cutoff;
uniform int _MainTexUv;
uniform vec4 _MainTexUvU, _MainTexUvV;
uniform vec4 uTint;

void main() {
    float alpha = Shade(uUv(_MainTexUv, _MainTexUvU, _MainTexUvV)).a * uTint.a * vColor.a * texture(_Mask, vUv).a;
    if (alpha < _Cutoff) discard;
}
)";

}  // namespace Desktop::Glsl
