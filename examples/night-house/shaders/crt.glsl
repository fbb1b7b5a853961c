// A picture of coarse screen pixels, each a red, a green and a blue stripe with a dark seam below.
uniform float _PixelSize;
uniform float _CRTFade;
uniform float _Brightness;

vec4 Shade(vec2 uv) {
    float size = max(_PixelSize, 1.0);
    vec2 cells = _TargetSize / size;
    vec2 cell = floor(uv * cells);
    vec2 inside = fract(uv * cells);
    vec3 color = texture(_MainTex, (cell + 0.5) / cells).rgb;
    float stripe = floor(inside.x * 3.0);
    vec3 mask = vec3(stripe == 0.0, stripe == 1.0, stripe == 2.0) * 0.8 + 0.2;
    float seam = smoothstep(0.0, 0.25, inside.y) * smoothstep(1.0, 0.75, inside.y);
    vec3 grid = color * mask * (0.55 + 0.45 * seam) * 1.6;
    return vec4(mix(grid, color, clamp(_CRTFade, 0.0, 1.0)) + _Brightness, 1.0);
}
