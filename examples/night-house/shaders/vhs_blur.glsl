// A videotape's soft picture: smeared sideways by `_amount` pixels, its red and blue drawn `_channelDif` pixels apart.
uniform float _amount;
uniform float _width;
uniform float _height;
uniform float _channelDif;

vec3 Smeared(vec2 uv) {
    vec3 sum = vec3(0.0);
    for (int i = -4; i <= 4; ++i) {
        sum += texture(_MainTex, uv + vec2(float(i) * _amount / max(_width, 1.0), 0.0)).rgb;
    }
    return sum / 9.0;
}

vec4 Shade(vec2 uv) {
    vec2 apart = vec2(_channelDif / max(_width, 1.0), 0.5 / max(_height, 1.0));
    return vec4(Smeared(uv - apart).r, Smeared(uv).g, Smeared(uv + apart).b, 1.0);
}
