/*
 * Builds the default look of the immediate-mode controls and finds styles by name. The constructor
 * paints small frame textures pixel by pixel, wraps them in styles and clones some of these for
 * related controls, so the order of its statements decides what a clone inherits. Each new skin
 * paints its own textures. Lookup tries the custom styles before the skin's own fields.
 */
#include "engine/gui/immediate/gui_skin.h"

#include "engine/assets/asset_file.h"
#include "engine/gui/immediate/control_style.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

const AssetLoader kLoader = AssetLoader::ForFields<GUISkin>(".skin");

constexpr int kFrameSize = 16;
constexpr float kCornerRadius = 5;
// One pixel more than the corner radius, so the stretched parts of a frame hold no rounded pixels;
// 4 of the 16 pixels are left between the borders.
constexpr float kFrameBorder = 6;
constexpr float kBarThickness = 14;

constexpr Color kPanel(0.07f, 0.09f, 0.15f, 0.88f);
constexpr Color kWell(0.03f, 0.04f, 0.07f, 0.9f);
constexpr Color kRaised(0.2f, 0.24f, 0.34f);
constexpr Color kLit(0.28f, 0.34f, 0.48f);
constexpr Color kEdge(0.45f, 0.52f, 0.68f);
constexpr Color kAccent(0.95f, 0.76f, 0.35f);

/// A rounded square with a line around it.
Ref<Texture> FrameTexture(const Color& fill, const Color& edge) {
    auto texture = Make<Texture>(kFrameSize, kFrameSize);
    texture->wrap = TextureWrap::Clamp;
    // How far a pixel's centre lies outside the straight middle of one axis: 4.5 for pixel 0, 0.5
    // for pixel 4, 0 for pixels 5 to 10.
    const auto beyondStraightPart = [](int pixel) {
        constexpr float kHalf = kFrameSize / 2.0f;
        return Math::Max(0.0f, Math::Abs(static_cast<float>(pixel) + 0.5f - kHalf) - (kHalf - kCornerRadius));
    };
    for (int y = 0; y < kFrameSize; ++y) {
        for (int x = 0; x < kFrameSize; ++x) {
            // Distance inwards from the rounded outline: 0.5 for an outermost pixel halfway along
            // a side, about -1.4 for the corner pixel (0, 0), whose alpha thus becomes 0.
            const float depth = kCornerRadius - Vector2(beyondStraightPart(x), beyondStraightPart(y)).Length();
            const Color color = Color::Lerp(edge, fill, depth - 0.75f);
            texture->SetPixel(x, y, color.WithAlpha(color.a * Math::Clamp01(depth + 0.5f)));
        }
    }
    return texture;
}

Ref<ControlStyle> Framed(const Color& fill, const Color& edge) {
    auto style = Make<ControlStyle>();
    style->background = FrameTexture(fill, edge);
    style->border = Vector4::One() * kFrameBorder;
    return style;
}

Ref<ControlStyle> Pressable() {
    auto style = Framed(kRaised, kEdge);
    style->hoverBackground = FrameTexture(kLit, kEdge);
    style->activeBackground = FrameTexture(kLit, kAccent);
    style->alignment = TextAnchor::MiddleCenter;
    return style;
}

}  // namespace

QARN_CLASS(GUISkin, Asset) {
    QARN_STORED(font, box, label, button, toggle, textField, textArea, slider, sliderThumb, verticalScrollBar,
                horizontalScrollBar, scrollThumb, customStyles);
}

GUISkin::GUISkin() {
    box = Framed(kPanel, kEdge);
    label = Make<ControlStyle>();
    label->wordWrap = true;
    button = Pressable();

    toggle = Framed(kWell, kEdge);
    toggle->onBackground = FrameTexture(kAccent, kEdge);
    toggle->fixedWidth = toggle->fixedHeight = 18;

    textField = Framed(kWell, kEdge);
    textField->activeBackground = FrameTexture(kWell, kAccent);
    textField->padding = Vector4(5, 0, 5, 0);
    textField->alignment = TextAnchor::MiddleLeft;
    textArea = textField->Clone();
    textArea->alignment = TextAnchor::UpperLeft;
    textArea->wordWrap = true;

    slider = Framed(kWell, kEdge);
    slider->fixedHeight = 8;
    sliderThumb = button->Clone();
    sliderThumb->fixedWidth = sliderThumb->fixedHeight = 18;

    verticalScrollBar = Framed(kWell, kWell);
    // Cloned before either thickness is set: a bar with both would be drawn 14 by 14 instead of
    // along its whole track.
    horizontalScrollBar = verticalScrollBar->Clone();
    verticalScrollBar->fixedWidth = horizontalScrollBar->fixedHeight = kBarThickness;
    // Cloned from the button, since the slider thumb's fixed 18 by 18 would override the length
    // that a scroll bar works out.
    scrollThumb = button->Clone();
}

Ref<ControlStyle> GUISkin::FindStyle(const std::string& name) {
    for (auto style : customStyles) {
        // A custom style without a name never matches, and one named "Button" hides the skin's own
        // button.
        if (style && !name.empty() && Text::EqualsIgnoringCase(style->name, name)) {
            return style;
        }
    }
    for (const FieldInfo& field : classInfo.Fields()) {
        // The class is checked before the field is read as a style; otherwise the name "font"
        // would read a font reference as one.
        if (field.type->TargetClass() == &ControlStyle::classInfo && Text::EqualsIgnoringCase(field.name, name)) {
            return OrDefault(field.In<Ref<ControlStyle>>(*this));
        }
    }
    return Make<ControlStyle>();
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
