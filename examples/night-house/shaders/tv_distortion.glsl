// A worn television: the picture bulges, wobbles sideways, rolls dark stripes, crawls with noise and darkens at the
// rim. Two bright lines drift over it, and fine lines can be drawn across.
uniform float _distortionStrength;
uniform float _fisheyeStrength;
uniform float _stripesStrength;
uniform float _noiseStrength;
uniform float _vignetteStrength;
uniform float _yScanline;
uniform float _xScanline;
uniform int _vhsScanlines;
uniform sampler2D _NoiseTex;

vec4 Shade(vec2 uv) {
    vec2 centred = uv - 0.5;
    vec2 bent = 0.5 + centred * (1.0 + _fisheyeStrength * 0.35 * dot(centred, centred));
    bent.x += _distortionStrength * 0.012 * sin(bent.y * 40.0 + _Time * 7.0);
    if (bent.x < 0.0 || bent.x > 1.0 || bent.y < 0.0 || bent.y > 1.0) {
        return vec4(0.0, 0.0, 0.0, 1.0);
    }
    vec3 color = texture(_MainTex, bent).rgb;
    color *= 1.0 - _stripesStrength * 0.35 * (0.5 + 0.5 * sin(bent.y * 12.0 - _Time * 3.0));
    float grain = texture(_NoiseTex, bent * 3.0 + vec2(_Time * 5.3, _Time * 7.1)).r;
    color = mix(color, vec3(grain), _noiseStrength * 0.3);
    color += 0.6 * smoothstep(0.006, 0.0, abs(bent.y - _yScanline));
    color += 0.3 * smoothstep(0.004, 0.0, abs(bent.x - _xScanline));
    if (_vhsScanlines == 1) {
        color *= 0.75 + 0.25 * step(0.5, fract(bent.y * _TargetSize.y * 0.5));
    }
    float rim = smoothstep(0.8, 0.2, length(centred) * (0.6 + _vignetteStrength));
    return vec4(color * mix(1.0, rim, clamp(_vignetteStrength, 0.0, 1.0)), 1.0);
}
