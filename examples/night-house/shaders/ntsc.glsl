// Colour that bleeds sideways as in a broadcast signal: brightness keeps most of its detail, the two colour signals
// less. A lower frequency smears that signal over more pixels.
uniform float _YFrequency;
uniform float _IFrequency;
uniform float _QFrequency;

const mat3 kToYIQ = mat3(0.299, 0.596, 0.211, 0.587, -0.274, -0.523, 0.114, -0.322, 0.312);
const mat3 kToRGB = mat3(1.0, 1.0, 1.0, 0.956, -0.272, -1.106, 0.621, -0.647, 1.703);

float Smeared(vec2 uv, float frequency, int channel) {
    float spread = 6.0 / max(frequency, 0.05) / _TargetSize.x;
    float sum = 0.0;
    for (int i = -3; i <= 3; ++i) {
        vec3 yiq = kToYIQ * texture(_MainTex, uv + vec2(float(i) * spread, 0.0)).rgb;
        sum += yiq[channel];
    }
    return sum / 7.0;
}

vec4 Shade(vec2 uv) {
    vec3 yiq = vec3(Smeared(uv, _YFrequency, 0), Smeared(uv, _IFrequency, 1), Smeared(uv, _QFrequency, 2));
    return vec4(kToRGB * yiq, 1.0);
}
