
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/font_face.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/text_block.h"
#include "engine/render/texture.h"

namespace Engine::ImmediateGUI {
namespace {

using Kind = GUIEvent::Kind;
using ControlID = GUIContext::ControlID;

constexpr float kWheelStep = 40;
constexpr float kShortestThumb = 16;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

GUIContext& Context() {
    return GUIContext::Get();
}

/// The style that was asked for, else the skin's; a skin may lack any.
Ref<ControlStyle> Choose(Ref<ControlStyle> style, Ref<ControlStyle> GUISkin::*usual) {
    return style ? style : OrDefault((*Context().Skin()).*usual);
}

Color TextColor(const ControlStyle& style) {
    return style.textColor * ContentColor() * Tint();
}

/// A style's fixed width counts from the left, its fixed height from the middle.
Rect FrameArea(const Rect& area, const ControlStyle& style) {
    const float height = style.fixedHeight > 0 ? style.fixedHeight : area.height;
    return {area.x, area.y + (area.height - height) / 2, style.fixedWidth > 0 ? style.fixedWidth : area.width, height};
}

/// Whether two values of plain floats hold the same bits, so that a zero's sign counts as well.
template <class T>
bool SameBits(const T& first, const T& second) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&first, &second, sizeof(T)) == 0;
}

std::vector<Rect> BoundsOfEach(const std::vector<DrawQuad>& quads) {
    std::vector<Rect> bounds;
    bounds.reserve(quads.size());
    for (const DrawQuad& quad : quads) {
        bounds.push_back(BoundsOf(quad.corners));
    }
    return bounds;
}

/// The quads drawn lately for each key, in a few of its latest looks, with the bounds of each quad. Most controls show
/// the same text or frame frame after frame, and placing each quad on the screen again is most of what drawing one
/// costs.
template <class Key, class Look, class Hash = std::hash<Key>>
class RecentQuads {
public:
    struct Drawn {
        Look look;
        std::vector<DrawQuad> quads;
        std::vector<Rect> bounds;
        /// What the clip let through when they were last drawn.
        mutable DrawList::ClippedRun clipped;
    };

    RecentQuads(std::size_t mostDrawn, std::size_t mostLooks) : mostDrawn(mostDrawn), mostLooks(mostLooks) {}

    template <class Lookup>
    const Drawn* Find(const Lookup& key, const Look& look) const {
        const auto known = entries.find(key);
        if (known != entries.end()) {
            for (const Drawn& same : known->second) {
                if (same.look == look) {
                    return &same;
                }
            }
        }
        return nullptr;
    }

    template <class Lookup>
    void Keep(const Lookup& key, Look look, std::vector<DrawQuad> quads, std::vector<Rect> bounds) {
        if (count == mostDrawn) {
            entries.clear();
            count = 0;
        }
        auto known = entries.find(key);
        if (known == entries.end()) {
            known = entries.try_emplace(Key(key)).first;
        } else if (known->second.size() == mostLooks) {
            // What moves or changes its colour all the time keeps only its latest looks.
            known->second.erase(known->second.begin());
            --count;
        }
        known->second.push_back({std::move(look), std::move(quads), std::move(bounds), {}});
        ++count;
    }

private:
    std::unordered_map<Key, std::vector<Drawn>, Hash, std::equal_to<>> entries;
    std::size_t count = 0;
    std::size_t mostDrawn;
    std::size_t mostLooks;
};

/// Everything that the quads of a control's frame follow from, and its picture, which the kept quads hold.
struct FrameLook {
    Rect area;
    Color color;
    Vector4 border;
    Vector2 pictureSize;
    Matrix4 toScreen;
    bool snap = false;
    /// Kept with the look, so that no other picture can take its address while its quads are kept.
    Ref<Texture> picture;

    bool operator==(const FrameLook& other) const {
        return SameBits(area, other.area) && SameBits(color, other.color) && SameBits(border, other.border) &&
               SameBits(pictureSize, other.pictureSize) && SameBits(toScreen, other.toScreen) && snap == other.snap;
    }
};

/// The frames of nine parts drawn lately, by the address of their picture.
RecentQuads<const Texture*, FrameLook>& DrawnFrames() {
    static RecentQuads<const Texture*, FrameLook> drawn(/*mostDrawn=*/64, /*mostLooks=*/16);
    return drawn;
}

void DrawFrame(const Rect& area, const ControlStyle& style, Ref<Texture> special = {}) {
    const Ref<Texture> background = special ? special : style.background;
    if (!IsRepaint() || !background) {
        return;
    }
    const Painter painter = Context().CurrentPainter();
    FrameLook look;
    look.area = FrameArea(area, style);
    look.color = BackgroundColor() * Tint();
    look.border = style.border;
    look.pictureSize = background->Size();
    look.toScreen = painter.ToScreen();
    look.snap = painter.IsSnapped();

    auto& drawn = DrawnFrames();
    if (const auto* same = drawn.Find(background.Get(), look)) {
        painter.DrawQuads(same->quads, same->bounds, same->clipped);
        return;
    }
    DrawQuad quad;
    quad.texture = background;
    quad.color = look.color;
    std::vector<DrawQuad> quads;
    painter.FrameQuads(look.area, quad, look.border, quads);
    std::vector<Rect> bounds = BoundsOfEach(quads);
    painter.DrawQuads(quads, bounds);
    look.picture = background;
    drawn.Keep(background.Get(), std::move(look), std::move(quads), std::move(bounds));
}

Ref<Texture> PointerLook(ControlID control, const Rect& area, const ControlStyle& style) {
    if (Context().HasCaptured(control)) {
        return style.activeBackground;
    }
    return IsRepaint() && Context().IsHovered(area) ? style.hoverBackground : nullptr;
}

TextBlock LayOut(const Rect& area, std::string_view text, const ControlStyle& style) {
    return {text, style.Face(), Inset(area, style.padding), style.alignment, style.wordWrap};
}

/// Everything that the glyphs of a text drawn in a control follow from.
struct TextLook {
    /// The font's own face, which fixes both its measures and the characters it lacks; 0 for the default font.
    int faceSerial = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    Rect area;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
    Color color;
    Matrix4 toScreen;
    std::optional<Vector2> fixedPitch;
    int atlasGeneration = 0;

    bool operator==(const TextLook& other) const {
        return faceSerial == other.faceSerial && size == other.size && style == other.style &&
               SameBits(area, other.area) && alignment == other.alignment && wrap == other.wrap &&
               SameBits(color, other.color) && SameBits(toScreen, other.toScreen) &&
               fixedPitch.has_value() == other.fixedPitch.has_value() &&
               (!fixedPitch || SameBits(*fixedPitch, *other.fixedPitch)) && atlasGeneration == other.atlasGeneration;
    }
};

/// A text's hash seen through a view of its characters, so that finding one makes no copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// The glyphs of the texts drawn lately, by their characters.
RecentQuads<std::string, TextLook, TextHash>& DrawnTexts() {
    static RecentQuads<std::string, TextLook, TextHash> drawn(/*mostDrawn=*/512, /*mostLooks=*/8);
    return drawn;
}

void DrawText(const Rect& area, std::string_view text, const ControlStyle& style) {
    if (!IsRepaint() || text.empty()) {
        return;
    }
    const Painter painter = Context().CurrentPainter();
    const Typeface face = style.Face();
    TextLook look;
    look.faceSerial = face.font ? face.font->Face().Serial() : 0;
    look.size = face.size;
    look.style = face.style;
    look.area = Inset(area, style.padding);
    look.alignment = style.alignment;
    look.wrap = style.wordWrap;
    look.color = TextColor(style);
    look.toScreen = painter.ToScreen();
    look.fixedPitch = FixedPitch();
    look.atlasGeneration = GlyphAtlas::Generation();

    auto& drawn = DrawnTexts();
    if (const auto* same = drawn.Find(text, look)) {
        painter.DrawQuads(same->quads, same->bounds, same->clipped);
        return;
    }
    std::vector<DrawQuad> quads;
    painter.TextQuads(TextBlock(text, face, look.area, look.alignment, look.wrap), look.color, {}, quads);
    std::vector<Rect> bounds = BoundsOfEach(quads);
    painter.DrawQuads(quads, bounds);
    // A glyph that filled the atlas started it afresh, and the glyphs before it would be got anew next time.
    if (GlyphAtlas::Generation() != look.atlasGeneration) {
        return;
    }
    drawn.Keep(text, look, std::move(quads), std::move(bounds));
}

bool WasClicked(ControlID control, const Rect& area) {
    return Context().Capture(control, area) == Kind::PointerUp && Context().IsOver(area);
}

/// Draws a thumb at a fraction of its way along a track. Returns the fraction that the pointer has dragged it to.
std::optional<float> Thumb(const Rect& track, int axis, float length, float fraction, const ControlStyle& style) {
    const ControlID control = Context().NextControl();
    const float travel = track.Size()[axis] - length;
    const Kind kind = Context().Capture(control, track);
    std::optional<float> dragged;
    if (kind == Kind::PointerDown || kind == Kind::PointerDrag) {
        const float pointer = (PointerPosition() - track.Position())[axis];
        if (kind == Kind::PointerDown) {
            const float fromStart = pointer - fraction * travel;
            Context().grip = fromStart >= 0 && fromStart < length ? fromStart : length / 2;
        }
        dragged = Math::InverseLerp(0, Math::Max(travel, 0.0f), pointer - Context().grip);
    }
    Vector2 corner = track.Position();
    Vector2 size = track.Size();
    corner[axis] += fraction * travel;
    size[axis] = length;
    DrawFrame({corner, size}, style, PointerLook(control, {corner, size}, style));
    return dragged;
}

float ScrollBar(const Rect& track, int axis, float scroll, float contentLength, const ControlStyle& style) {
    const float visible = track.Size()[axis];
    const float range = contentLength - visible;
    const float length = Math::Min(visible, Math::Max(kShortestThumb, visible * visible / contentLength));
    DrawFrame(track, style);
    const auto dragged =
        Thumb(track, axis, length, Math::InverseLerp(0, range, scroll), *Choose({}, &GUISkin::scrollThumb));
    return dragged ? *dragged * range : scroll;
}

/// The editor of the text control that is being declared, if that has the keyboard.
TextEditor* ClaimKeyboard(const Rect& area, const TextBlock& shown) {
    std::optional<GUIContext::Focus>& focus = Context().focus;
    const ControlID control = Context().NextControl();
    const std::string name = std::exchange(Context().nextName, "");
    if (Context().Capture(control, area) == Kind::PointerDown) {
        focus = GUIContext::Focus{name, control, {}};
        focus->editor.MoveTo(shown, PointerPosition());
    }
    if (!focus || focus->name != name || (name.empty() && focus->id != control)) {
        return nullptr;
    }
    focus->declared = true;
    return &focus->editor;
}

/// Leaves the return key of a one-line field to the caller.
void Edit(TextEditor& editor, std::string& text, bool multiLine) {
    const GUIEvent& event = CurrentEvent();
    if (event.kind != Kind::KeyDown || (event.text == "\n" && !multiLine)) {
        return;
    }
    editor.Type(text, event.text, {.multiLine = multiLine});
    if (editor.Press(text, event.key) || !event.text.empty()) {
        UseEvent();
    }
}

std::string TextControl(const Rect& area, std::string text, const std::string& shownText, const ControlStyle& style,
                        bool multiLine) {
    const TextBlock shown = LayOut(area, shownText, style);
    TextEditor* editor = ClaimKeyboard(area, shown);
    if (editor) {
        Edit(*editor, text, multiLine);
    }
    if (IsRepaint()) {
        DrawFrame(area, style, editor ? style.activeBackground : nullptr);
        (editor ? *editor : TextEditor())
            .Draw(Context().CurrentPainter(), shown, Inset(area, style.padding), TextColor(style), editor != nullptr);
    }
    return text;
}

}  // namespace

void Box(const Rect& area, Ref<ControlStyle> style) {
    DrawFrame(area, *Choose(style, &GUISkin::box));
}

void Label(const Rect& area, std::string_view text, Ref<ControlStyle> style) {
    style = Choose(style, &GUISkin::label);
    DrawFrame(area, *style);
    DrawText(area, text, *style);
}

bool Button(const Rect& area, std::string_view text, Ref<ControlStyle> style) {
    style = Choose(style, &GUISkin::button);
    const ControlID control = Context().NextControl();
    DrawFrame(area, *style, PointerLook(control, area, *style));
    DrawText(area, text, *style);
    return WasClicked(control, area);
}

bool Toggle(const Rect& area, bool value) {
    const auto style = Choose({}, &GUISkin::toggle);
    const ControlID control = Context().NextControl();
    DrawFrame(area, *style, value ? style->onBackground : PointerLook(control, area, *style));
    return value != WasClicked(control, area);
}

float HorizontalSlider(const Rect& area, float value, float left, float right) {
    const auto thumb = Choose({}, &GUISkin::sliderThumb);
    DrawFrame(area, *Choose({}, &GUISkin::slider));
    const float length = thumb->fixedWidth > 0 ? thumb->fixedWidth : kShortestThumb;
    const auto dragged = Thumb(area, kHorizontal, length, Math::InverseLerp(left, right, value), *thumb);
    return dragged ? Math::Lerp(left, right, *dragged) : value;
}

int SelectionGrid(const Rect& area, int selected, const List<std::string>& entries) {
    const float height = area.height / static_cast<float>(Math::Max(1, entries.Count()));
    for (int i = 0; i < entries.Count(); ++i) {
        if (Button({area.x, area.y + height * static_cast<float>(i), area.width, height}, entries[i])) {
            selected = i;
        }
    }
    return selected;
}

Vector2 BeginScrollView(const Rect& area, Vector2 scroll, const Rect& content) {
    const auto vertical = Choose({}, &GUISkin::verticalScrollBar);
    const auto horizontal = Choose({}, &GUISkin::horizontalScrollBar);
    const float barWidth = content.height > area.height ? vertical->fixedWidth : 0;
    const float barHeight = content.width > area.width ? horizontal->fixedHeight : 0;
    const Rect view(area.Position(), area.Size() - Vector2(barWidth, barHeight));
    const Vector2 overflow = Vector2::Max(content.Size() - view.Size(), {});

    if (CurrentEvent().kind == Kind::Scroll && overflow != Vector2() && Context().IsOver(area)) {
        scroll += Vector2::Scale(CurrentEvent().scroll, {kWheelStep, -kWheelStep});
        UseEvent();
    }
    if (barWidth > 0) {
        scroll.y =
            ScrollBar({view.XMax(), view.y, barWidth, view.height}, kVertical, scroll.y, content.height, *vertical);
    }
    if (barHeight > 0) {
        scroll.x =
            ScrollBar({view.x, view.YMax(), view.width, barHeight}, kHorizontal, scroll.x, content.width, *horizontal);
    }
    scroll = Vector2::Min(Vector2::Max(scroll, {}), overflow);
    Context().PushGroup(view, content.Position() + scroll);
    return scroll;
}

void EndScrollView() {
    EndGroup();
}

std::string TextField(const Rect& area, const std::string& text, Ref<ControlStyle> style) {
    return TextControl(area, text, text, *Choose(style, &GUISkin::textField), /*multiLine=*/false);
}

std::string PasswordField(const Rect& area, const std::string& text, char mask, Ref<ControlStyle> style) {
    return TextControl(area, text, TextEditor::Masked(text, mask), *Choose(style, &GUISkin::textField),
                       /*multiLine=*/false);
}

std::string TextArea(const Rect& area, const std::string& text, Ref<ControlStyle> style) {
    return TextControl(area, text, text, *Choose(style, &GUISkin::textArea), /*multiLine=*/true);
}

}  // namespace Engine::ImmediateGUI
