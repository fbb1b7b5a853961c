/*
 * Draws text runs and pictures, either at once through the immediate GUI or as retained widgets.
 * The `Show` methods draw from the label's own bounds. `CreateObject` makes a widget and keeps its
 * transform in `uiRect`, through which later resizing and typing reach it; before that call they
 * have no widget to act on. Text runs keep their styles between draws and compare them with the
 * skin and the format before using them again, and `Update` drops them.
 */
#include "framework/gui/text/labels.h"

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/immediate/kept_picture.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/events/movers/color_fader.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"

namespace QarnFramework {

QARN_CLASS(TextLabel, BaseLabel) {
    QARN_HOLDS(textFormat, textStyle, shadowStyle, keptStyle, keptShadowStyle, keptSkinLabel, keptSkinLabelCopy);
}

QARN_CLASS(ImageLabel, BaseLabel) {
    QARN_HOLDS(image, material);
}

QARN_CLASS(WaitLabel, BaseLabel) {}

namespace {

// Works on a clone, since writing font, size and colour into the skin's own label style would
// alter whatever else is drawn with it. A skin without a label style starts from a new one, and a
// format without a font keeps the font that is there.
Ref<ControlStyle> LabelStyleOf(const TextFormat& format, Color color) {
    const auto skin = ImmediateGUI::Skin();
    auto style = skin->label ? skin->label->Clone() : Make<ControlStyle>();
    if (format.font) {
        style->font = format.font;
    }
    style->fontSize = format.fontSize;
    style->fontStyle = format.fontStyle;
    // A run stays on one line, even where it is wider than its bounds.
    style->wordWrap = false;
    style->textColor = color;
    return style;
}

/// A flashing box leaves a widget with the marker untinted; a pooled widget may bring one from its last use.
void MarkNoFlash(Ref<WorldObject> object, bool addNoFlash) {
    const auto marker = object->GetComponent<NoFlashComponent>();
    if (addNoFlash && !marker) {
        object->AddComponent<NoFlashComponent>();
    } else if (!addNoFlash && marker) {
        Engine::Destroy(marker);
    }
}

Ref<GUIBoxComponent> BoxComponentOf(Ref<GUIBox> box) {
    return box ? box->uiComponent : nullptr;
}

}  // namespace

TextLabel::TextLabel(const std::string& text, Rect area, const TextFormat& format) {
    Update(text, area, format);
}

// Drops the kept styles too, so the next draw builds them anew. The shadow has the size of the
// text's area and is only shifted: an area at (10, 20) with a shadow offset of (1, 2) puts it at
// (11, 22).
void TextLabel::Update(const std::string& newText, Rect area, const TextFormat& format) {
    bounds = area;
    text = newText;
    textFormat = format;
    textStyle = nullptr;
    shadowStyle = nullptr;
    keptStyle = nullptr;
    keptShadowStyle = nullptr;
    shadowBounds = Rect(area.x + format.shadowOffset.x, area.y + format.shadowOffset.y, area.width, area.height);
}

int TextLabel::Length() {
    return Utf8::Length(text);
}

// Does nothing while a style is present, so an alignment counts only in the call that builds the
// style. `Update` or a plain `Show` clears it again.
void TextLabel::BuildStyles(std::optional<AnchorPoint> alignment) {
    if (textStyle) {
        return;
    }
    textStyle = LabelStyleOf(textFormat, textFormat.GetTextColor());
    if (alignment) {
        textStyle->alignment = static_cast<TextAnchor>(*alignment);
    }
    // Cloned after the alignment is set, so that the shadow lines up with the text.
    if (textFormat.showShadow) {
        shadowStyle = textStyle->Clone();
        shadowStyle->textColor = textFormat.GetShadowColor();
    }
}

void TextLabel::BuildOrReuseStyles() {
    if (textStyle) {
        return;
    }
    // The format is a public copy that may change between draws, so it counts as well as the skin.
    const Ref<ControlStyle> skinLabel = ImmediateGUI::Skin()->label;
    const Color textColor = textFormat.GetTextColor();
    // Without a shadow a default colour is compared, so a change to the unused shadow colour
    // forces no new build.
    const Color shadowColor = textFormat.showShadow ? textFormat.GetShadowColor() : Color();
    // The skin's style counts as unchanged when it is the same object and still equals the copy
    // taken at the last build, since it can be edited in place. The font must be the one that
    // `LabelStyleOf` would choose, and a kept shadow style must exist exactly when `showShadow` is
    // on. Colours are compared byte by byte.
    const bool same = keptStyle && skinLabel == keptSkinLabel &&
                      (!skinLabel || skinLabel->SameAs(*keptSkinLabelCopy)) &&
                      keptStyle->font == (textFormat.font ? textFormat.font
                                          : skinLabel     ? skinLabel->font
                                                          : Ref<Font>()) &&
                      keptStyle->fontSize == textFormat.fontSize && keptStyle->fontStyle == textFormat.fontStyle &&
                      std::memcmp(&keptTextColor, &textColor, sizeof(Color)) == 0 &&
                      textFormat.showShadow == !keptShadowStyle.IsNull() &&
                      std::memcmp(&keptShadowColor, &shadowColor, sizeof(Color)) == 0;
    if (!same) {
        BuildStyles(std::nullopt);
        keptStyle = textStyle;
        keptShadowStyle = shadowStyle;
        keptSkinLabel = skinLabel;
        // A copy is needed because `keptSkinLabel` refers to the live style, which would equal
        // itself after any edit.
        keptSkinLabelCopy = skinLabel ? skinLabel->Clone() : Ref<ControlStyle>();
        keptTextColor = textColor;
        keptShadowColor = shadowColor;
        return;
    }
    textStyle = keptStyle;
    shadowStyle = keptShadowStyle;
}

// The shadow goes first, so that the text covers it.
void TextLabel::Draw() {
    if (textFormat.showShadow && shadowStyle) {
        ImmediateGUI::Label(shadowBounds, text, shadowStyle);
    }
    ImmediateGUI::Label(bounds, text, textStyle);
}

// A style left by the `Show` with an alignment serves for this draw and is then dropped. The kept
// styles stay for the next comparison.
void TextLabel::Show() {
    BuildOrReuseStyles();
    Draw();
    // Built again next time, from the skin that is current then.
    textStyle = nullptr;
    shadowStyle = nullptr;
}

void TextLabel::Show(AnchorPoint alignment) {
    BuildStyles(alignment);
    Draw();
}

// Swaps `text` for its first `length` characters during one draw and puts it back afterwards. The
// kept styles do not depend on the text and stay usable. A length below zero draws an empty text
// here, while `NewUITyping` takes it as the whole text.
void TextLabel::Show(int length) {
    const std::string whole = text;
    text = Utf8::Substring(whole, 0, Math::Max(length, 0));
    Show();
    text = whole;
}

// Shifts text and shadow for one draw and then back. A widget is left where it is, unlike in
// `ChangeX` and `ChangeY`.
void TextLabel::ShowAt(Vector2 offset) {
    bounds.x += offset.x;
    bounds.y += offset.y;
    shadowBounds.x += offset.x;
    shadowBounds.y += offset.y;
    Show();
    bounds.x -= offset.x;
    bounds.y -= offset.y;
    shadowBounds.x -= offset.x;
    shadowBounds.y -= offset.y;
}

bool TextLabel::AddPictureKey(Engine::PictureKey& key) {
    // A style kept from a draw with an alignment of its own is drawn as it is.
    if (textStyle) {
        return false;
    }
    // The letter tells a text's part of the key from that of an image, which begins with 'I'.
    key.Add('T');
    key.Add(text);
    key.Add(bounds);
    key.Add(textFormat.GetTextColor());
    key.Add(textFormat.font);
    key.Add(textFormat.fontSize);
    key.Add(textFormat.fontStyle);
    key.Add(textFormat.showShadow);
    // The shadow's area and colour count only while it is drawn, so changes to an unseen shadow
    // leave the key the same.
    if (textFormat.showShadow) {
        key.Add(shadowBounds);
        key.Add(textFormat.GetShadowColor());
    }
    return true;
}

void TextLabel::ChangeX(float add) {
    bounds.x += add;
    shadowBounds.x += add;
    MoveWidget(add, 0);
}

void TextLabel::ChangeY(float add) {
    bounds.y += add;
    shadowBounds.y += add;
    MoveWidget(0, add);
}

// Text, shadow and widget get the same size, and none of them moves.
void TextLabel::SetSize(float width, float height) {
    if (!allowResize) {
        return;
    }
    bounds.width = shadowBounds.width = width;
    bounds.height = shadowBounds.height = height;
    if (uiRect) {
        uiRect->sizeDelta = Vector2(width, height);
    }
}

void TextLabel::SetHeight(float height) {
    if (!allowResize) {
        return;
    }
    bounds.height = shadowBounds.height = height;
    if (uiRect) {
        uiRect->sizeDelta.y = height;
    }
}

// When no widget comes back, `uiRect` keeps its earlier value and nothing is registered.
// `poolUnregister` only chooses the call by which the box's component gets the widget.
void TextLabel::CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) {
    auto widget = UIHelper::CreateText(text, bounds, textFormat, parent);
    if (!widget) {
        return;
    }
    uiRect = widget->Object()->GetComponent<RectangleTransform>();
    MarkNoFlash(widget->Object(), addNoFlash);
    if (auto component = BoxComponentOf(box)) {
        if (poolUnregister) {
            component->AddTextLabelUnregister(widget);
        } else {
            component->AddTextLabel(widget);
        }
    }
}

// Writes into the widget that `CreateObject` made. For the text "Hello", a length of 3 sets "Hel"
// and -1 sets all of it, while `show` off empties the widget whatever the length.
void TextLabel::NewUITyping(int length, bool show) {
    if (!uiRect) {
        return;
    }
    auto widget = uiRect->Object()->GetComponent<TextWidget>();
    if (!widget) {
        return;
    }
    widget->text = !show ? std::string() : length < 0 ? text : Utf8::Substring(text, 0, length);
}

ImageLabel::ImageLabel(Ref<Texture> texture, Rect area) {
    Update(texture, area);
}

ImageLabel::ImageLabel(Ref<Texture> texture, Rect area, ImageScaleMode mode, bool blend, float aspect) {
    Update(texture, area, mode, blend, aspect);
}

ImageLabel::ImageLabel(Ref<Texture> texture, Rect area, Rect part, bool blend) {
    Update(texture, area, part, blend);
}

ImageLabel::ImageLabel(Ref<Texture> texture, Rect area, Ref<Material> mask) {
    Update(texture, area, mask);
}

ImageLabel::ImageLabel(Ref<Texture> texture, Rect area, Rect part, Ref<Material> mask) {
    Update(texture, area, part, mask);
}

// Sets the picture and its bounds and goes back to drawing the whole image. Scale mode, blending,
// aspect and material keep their values from earlier calls.
void ImageLabel::Update(Ref<Texture> texture, Rect area) {
    image = texture;
    bounds = area;
    useTexCoords = false;
}

void ImageLabel::Update(Ref<Texture> texture, Rect area, ImageScaleMode mode, bool blend, float aspect) {
    Update(texture, area);
    scaleMode = mode;
    alphaBlend = blend;
    imageAspect = aspect;
}

void ImageLabel::Update(Ref<Texture> texture, Rect area, Rect part, bool blend) {
    image = texture;
    bounds = area;
    texCoords = part;
    alphaBlend = blend;
    useTexCoords = true;
}

void ImageLabel::Update(Ref<Texture> texture, Rect area, Ref<Material> mask) {
    Update(texture, area);
    material = mask;
}

void ImageLabel::Update(Ref<Texture> texture, Rect area, Rect part, Ref<Material> mask) {
    image = texture;
    bounds = area;
    texCoords = part;
    material = mask;
    useTexCoords = true;
}

// A picture counts as one step whatever its size, and `Show(int)` draws it whole for any length.
int ImageLabel::Length() {
    return 1;
}

// A material comes before the other ways of drawing, and scale mode, blending and aspect then play
// no part. That draw is limited to repaint events, as GUI code also runs for other events. Without
// a part it takes the whole texture, from (0, 0) with a size of (1, 1).
void ImageLabel::Draw() {
    if (material) {
        if (ImmediateGUI::IsRepaint()) {
            ImmediateGUI::DrawImageWithMaterial(bounds, image, material, useTexCoords ? texCoords : Rect(0, 0, 1, 1));
        }
    } else if (useTexCoords) {
        ImmediateGUI::DrawImagePart(bounds, image, texCoords, alphaBlend);
    } else {
        ImmediateGUI::DrawImage(bounds, image, scaleMode, alphaBlend, imageAspect);
    }
}

void ImageLabel::Show() {
    Draw();
}

void ImageLabel::Show(int) {
    Draw();
}

void ImageLabel::ShowAt(Vector2 offset) {
    bounds.x += offset.x;
    bounds.y += offset.y;
    Draw();
    bounds.x -= offset.x;
    bounds.y -= offset.y;
}

bool ImageLabel::AddPictureKey(Engine::PictureKey& key) {
    key.Add('I');
    key.Add(image);
    // The size goes in beside the reference, so a texture that changes size while staying the same
    // object gives another key.
    if (!image.IsNull()) {
        key.Add(image->Size());
    }
    key.Add(bounds);
    key.Add(material);
    key.Add(useTexCoords);
    key.Add(texCoords);
    key.Add(scaleMode);
    key.Add(alphaBlend);
    key.Add(imageAspect);
    return true;
}

void ImageLabel::ChangeX(float add) {
    bounds.x += add;
    MoveWidget(add, 0);
}

void ImageLabel::ChangeY(float add) {
    bounds.y += add;
    MoveWidget(0, add);
}

Ref<ImageWidget> ImageLabel::CreateObject(Ref<WorldObject> parent) {
    return useTexCoords ? UIHelper::CreateImage(image, material, texCoords, bounds, parent)
                        : UIHelper::CreateImage(image, material, bounds, parent);
}

Ref<ImageWidget> ImageLabel::CreateObjectForce(Ref<WorldObject> parent) {
    return useTexCoords ? UIHelper::CreateImageForce(image, material, texCoords, bounds, parent)
                        : UIHelper::CreateImageForce(image, material, bounds, parent);
}

void ImageLabel::CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) {
    auto widget = CreateObject(parent);
    if (!widget) {
        return;
    }
    uiRect = widget->Object()->GetComponent<RectangleTransform>();
    MarkNoFlash(widget->Object(), addNoFlash);
    if (auto component = BoxComponentOf(box)) {
        if (poolUnregister) {
            component->AddImageLabelUnregister(widget);
        } else {
            component->AddImageLabel(widget);
        }
    }
}

// A picture is not typed in parts, so the length is ignored and the widget is switched on or off,
// and only when its state differs.
void ImageLabel::NewUITyping(int, bool show) {
    if (!uiRect) {
        return;
    }
    auto widget = uiRect->Object()->GetComponent<ImageWidget>();
    if (widget && widget->IsEnabled() != show) {
        widget->SetEnabled(show);
    }
}

}  // namespace QarnFramework
