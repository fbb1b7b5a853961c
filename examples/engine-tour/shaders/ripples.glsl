uniform float _Rings;

vec4 Shade(vec2 uv) {
    float radius = 2.0 * distance(uv, vec2(0.5));
    float wave = 0.5 + 0.5 * sin(6.2832 * (radius * _Rings - _Time));
    return vec4(_Color.rgb, wave * (1.0 - smoothstep(0.7, 1.0, radius)));
}
