// Videotape noise from a looping video laid over the picture, with the tracking lines that drift through it.
uniform sampler2D _VHSTex;
uniform float _yScanline;
uniform float _xScanline;

vec4 Shade(vec2 uv) {
    float tear = smoothstep(0.03, 0.0, abs(uv.y - _yScanline));
    vec2 torn = vec2(uv.x + tear * 0.04, uv.y);
    vec3 picture = texture(_MainTex, torn).rgb;
    vec3 tape = texture(_VHSTex, uv).rgb;
    vec3 color = 1.0 - (1.0 - picture) * (1.0 - tape * 0.3);
    color += 0.25 * smoothstep(0.003, 0.0, abs(uv.x - _xScanline));
    return vec4(color, 1.0);
}
