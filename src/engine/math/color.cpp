
namespace Engine {

Color Color::FromBytes(int r, int g, int b, int a) {
    return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) / 255;
}

Color Color::Lerp(Color from, Color to, float t) {
    return from + (to - from) * Math::Clamp01(t);
}

bool Color::operator==(const Color& c) const {
    return Vector4(r, g, b, a) == Vector4(c.r, c.g, c.b, c.a);
}

}  // namespace Engine
