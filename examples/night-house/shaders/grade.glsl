// The house's night colours: a tint and a contrast.
uniform vec4 _Tint;
uniform float _Contrast;

vec4 Shade(vec2 uv) {
    vec3 color = texture(_MainTex, uv).rgb;
    color = (color - 0.5) * _Contrast + 0.5;
    return vec4(color * _Tint.rgb, 1.0);
}
