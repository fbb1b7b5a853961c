/*
 * Turns a text with layout codes into a list of positioned labels and then draws, creates, moves
 * or gradually types that list. The constructor stores the icon size, picks the measuring method
 * by the interface in use and hands itself to a layout run. What happens afterwards works on
 * `label` and `bounds` without measuring the text again. Immediate-mode drawing goes through
 * `Show` and `DoTyping`, while the retained interface first creates widgets with `CreateObject` or
 * `CreateObjectTyping` and then updates them through `DoNewUITyping` or `NewUIFullTyped`. Both
 * typing paths share one walk, which may remove pause labels from the list.
 */
#include "framework/gui/text/multi_content.h"

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/immediate/kept_picture.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/text/icon_size_setting.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/text_layout_run.h"
#include "framework/gui/text/typing_state.h"

namespace QarnFramework {

QARN_CLASS(MultiContentIcon, Managed) {
    QARN_HOLDS(icon);
}

QARN_CLASS(MultiContent, Managed) {
    QARN_HOLDS(label);
}

MultiContentIcon::MultiContentIcon(Ref<Texture> icon) : icon(icon) {
    if (icon) {
        size = Vector2(static_cast<float>(icon->Width()), static_cast<float>(icon->Height()));
    }
}

// The delegated constructor has already set the texture's own size, so two negative sides simply
// leave it alone. One side of zero or more is enough to replace it.
MultiContentIcon::MultiContentIcon(Ref<Texture> icon, float width, float height) : MultiContentIcon(icon) {
    if (icon && (width >= 0 || height >= 0)) {
        SetSize(width, height);
    }
}

// At least one side must be zero or more, because a missing side is computed from the other. For a
// 64 by 32 texture, (-1, 20) gives a width of 20 / 32 * 64 = 40, and (48, -1) gives a height of 48
// / 64 * 32 = 24. With both sides given, the aspect ratio is not kept.
void MultiContentIcon::SetSize(float width, float height) {
    if (!icon) {
        return;
    }
    const auto textureWidth = static_cast<float>(icon->Width());
    const auto textureHeight = static_cast<float>(icon->Height());
    if (width < 0) {
        width = static_cast<float>(ToInt(height / textureHeight * textureWidth));
    } else if (height < 0) {
        height = static_cast<float>(ToInt(width / textureWidth * textureHeight));
    }
    size = Vector2(width, height);
}

// Only `x` advances; `y` is read and left as it was, so moving to another line is up to the
// caller.
Ref<ImageLabel> MultiContentIcon::CreateLabel(float& x, float& y) const {
    auto placed = Make<ImageLabel>(icon, Rect(x, y, size.x, size.y));
    x += size.x;
    return placed;
}

// All three stages start out equal, so going back to the old or the default format before any
// change has no effect.
MultiContentFormat::MultiContentFormat(const TextFormat& format, HorizontalTextAlignment alignment,
                                       VerticalTextAlignment vAlignment)
    : oldFormat(format),
      newFormat(format),
      defaultFormat(format),
      oldAlignment(alignment),
      newAlignment(alignment),
      defaultAlignment(alignment),
      oldVAlignment(vAlignment),
      newVAlignment(vAlignment),
      defaultVAlignment(vAlignment) {}

MultiContent::MultiContent(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon,
                           Rect textBounds, float lineSpacing, HorizontalTextAlignment alignment,
                           VerticalTextAlignment vAlignment, BoxHeightAdjustment heightAdjustment, bool oneline,
                           TextFormat textFormat, Ref<IconSizeSetting> iconSize, int columns, float columnSpacing) {
    // Stored before the layout starts, because the run works on this object and `CreateIcon` reads
    // these two fields. Without a setting they stay at -1, which selects the project's default
    // size.
    if (iconSize) {
        iconWidth = iconSize->Width();
        iconHeight = iconSize->Height();
    }
    const auto gui = Qarn::GUI();
    if (gui && gui->IsNewUI()) {
        CreateNewUI(text, startIcon, contentIcon, textBounds, lineSpacing, alignment, vAlignment, heightAdjustment,
                    oneline, textFormat, columns, columnSpacing);
    } else {
        Create(text, startIcon, contentIcon, textBounds, lineSpacing, alignment, vAlignment, heightAdjustment, oneline,
               textFormat, columns, columnSpacing);
    }
}

void MultiContent::Create(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon,
                          Rect textBounds, float lineSpacing, HorizontalTextAlignment alignment,
                          VerticalTextAlignment vAlignment, BoxHeightAdjustment heightAdjustment, bool oneline,
                          TextFormat textFormat, int columns, float columnSpacing) {
    const auto style = LabelStyle();
    // The style's padding and fixed sizes take part in the measuring here, whereas `CreateNewUI`
    // measures from the font alone.
    TextMeasure measure(style->Face().font, {style->padding, style->fixedWidth, style->fixedHeight});
    TextLayoutRun run(
        *this, measure, text, textFormat,
        {textBounds, lineSpacing, alignment, vAlignment, heightAdjustment, oneline, columns, columnSpacing});
    run.Run(startIcon, contentIcon);
}

void MultiContent::CreateNewUI(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon,
                               Rect textBounds, float lineSpacing, HorizontalTextAlignment alignment,
                               VerticalTextAlignment vAlignment, BoxHeightAdjustment heightAdjustment, bool oneline,
                               TextFormat textFormat, int columns, float columnSpacing) {
    // Every label of the layout carries the font, so that its widget draws what was measured.
    if (!textFormat.font) {
        // `textFormat` is a copy, so filling in the default font does not reach the caller's
        // format. A font that the caller chose is kept.
        textFormat.font = AssetOf(Qarn::MenuSettings()->newUI->defaultFont);
    }
    TextMeasure measure(textFormat.font, {});
    TextLayoutRun run(
        *this, measure, text, textFormat,
        {textBounds, lineSpacing, alignment, vAlignment, heightAdjustment, oneline, columns, columnSpacing});
    run.Run(startIcon, contentIcon);
}

Ref<ControlStyle> MultiContent::LabelStyle() {
    // Made again only for another skin: a skin belongs to one run of the engine.
    static Ref<GUISkin> madeFor;
    static Ref<ControlStyle> style;
    const auto skin = ImmediateGUI::Skin();
    if (!style || madeFor != skin) {
        madeFor = skin;
        // A skin without a label style gets a fresh one. The clone is what keeps the next line
        // from changing the skin's own style.
        style = (skin->label ? skin->label : Make<ControlStyle>())->Clone();
        style->wordWrap = false;
    }
    return style;
}

void MultiContent::Show(Ref<MultiContent> content) {
    if (!content) {
        return;
    }
    for (auto shown : content->label) {
        shown->Show();
    }
}

// An absent content adds -1 and one without labels adds 0, so the two give different keys. When a
// label refuses, the key already holds the entries of the labels before it and must not be used as
// a complete one.
bool MultiContent::AddPictureKey(Engine::PictureKey& key, Ref<MultiContent> content) {
    if (!content) {
        key.Add(-1);
        return true;
    }
    key.Add(content->label.Count());
    for (auto shown : content->label) {
        if (!shown->AddPictureKey(key)) {
            return false;
        }
    }
    return true;
}

void MultiContent::CreateObject(Ref<MultiContent> content, Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash,
                                bool poolUnregister) {
    if (!content) {
        return;
    }
    for (auto made : content->label) {
        made->CreateObject(box, parent, addNoFlash, poolUnregister);
    }
}

void MultiContent::CreateObjectTyping(Ref<MultiContent> content, Ref<GUIBox> box, Ref<WorldObject> parent,
                                      bool addNoFlash, bool poolUnregister) {
    if (!content) {
        return;
    }
    for (auto made : content->label) {
        made->CreateObject(box, parent, addNoFlash, poolUnregister);
        // Has to follow the creation of the widget it hides. These are the same arguments that
        // `DoNewUITyping` passes for a label the typing has not reached.
        made->NewUITyping(0, false);
    }
}

void MultiContent::AddLabel(Ref<BaseLabel> added) {
    added->allowResize = false;
    label.Add(added);
}

// One side of zero or more is enough to use this layout's size, and the other side then follows
// from the texture. With `iconWidth` 32 and `iconHeight` -1, a 64 by 32 texture becomes a 32 by 16
// icon.
Ref<MultiContentIcon> MultiContent::CreateIcon(Ref<Texture> texture) {
    if (!texture) {
        return nullptr;
    }
    if (iconWidth < 0 && iconHeight < 0) {
        return Qarn::MenuSettings()->defaultIconSize->GetIcon(texture);
    }
    return Make<MultiContentIcon>(texture, static_cast<float>(iconWidth), static_cast<float>(iconHeight));
}

// The leftmost and the topmost edge are searched separately and may come from different labels.
// With `bounds.x` at 10 and labels at 40 and 60, the x offset is 10 - 40 = -30. An empty list
// returns early, since the infinite starting values would otherwise end up in the result.
Vector2 MultiContent::TrimOffset() const {
    if (label.IsEmpty()) {
        return {};
    }
    Vector2 smallest(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    for (auto placed : label) {
        smallest.x = Math::Min(smallest.x, placed->bounds.x);
        smallest.y = Math::Min(smallest.y, placed->bounds.y);
    }
    return Vector2(bounds.x - smallest.x, bounds.y - smallest.y);
}

void MultiContent::Trim() {
    const Vector2 offset = TrimOffset();
    if (offset.x == 0 && offset.y == 0) {
        return;
    }
    for (auto placed : label) {
        placed->ChangeX(offset.x);
        placed->ChangeY(offset.y);
    }
    // Width and height are edges rather than extents, so they shift along with the labels: a right
    // edge of 100 with an offset of -30 becomes 70. `bounds.x` and `bounds.y` stay, being the
    // corner that was aimed at.
    bounds.width += offset.x;
    bounds.height += offset.y;
}

// Gives the bounds that `Trim` would leave behind, without moving a label.
Rect MultiContent::GetTrimmedBounds() const {
    const Vector2 offset = TrimOffset();
    return Rect(bounds.x, bounds.y, bounds.width + offset.x, bounds.height + offset.y);
}

// `bounds` does not follow, so a `Trim` after this call pulls the labels back to the old corner.
void MultiContent::ChangePosition(float xAdd, float yAdd) {
    for (auto placed : label) {
        placed->ChangeX(xAdd);
        placed->ChangeY(yAdd);
    }
}

// Reveals the labels up to the typing index: `reveal` gets -1 for a whole label, the number of characters of the
// label being typed, or 0 for a label not reached yet, and answers whether the walk goes on.
void MultiContent::RevealTyped(TypingState& typing, FunctionRef<bool(BaseLabel& typed, int count)> reveal) {
    if (label.IsEmpty()) {
        typing.isTyping = false;
        return;
    }
    // Counts down through the labels. With lengths 5 and 3 and an index of 7, the first label is
    // whole and the second gets 2. At 8 the second gets its full count of 3, and only at 9 is it
    // passed as whole, which ends the typing.
    int remaining = typing.index;
    for (int i = 0; i < label.Count(); i++) {
        auto typed = label[i];
        const int steps = typed->Length();
        if (steps < remaining) {
            // A pause takes effect once the index has moved past it. Its time becomes the
            // interval, the index gives back one step, and the label is removed so that it cannot
            // pause again. The walk ends here because the removal shifts the indices, so labels
            // behind the pause are not revealed in this call.
            if (auto pause = As<WaitLabel>(typed)) {
                typing.interval = typing.audioInterval = pause->time;
                typing.index--;
                label.RemoveAt(i);
                return;
            }
            reveal(*typed, -1);
            if (i == label.Count() - 1) {
                typing.isTyping = false;
            }
        } else if (!reveal(*typed, std::max(remaining, 0))) {
            return;
        }
        // Drops to zero or below after the label being typed, which is why the labels behind it
        // are given 0.
        remaining -= steps;
    }
}

// Draws the finished labels again on each call. The first count of 0 stops the walk, because the
// labels behind it have nothing typed either.
void MultiContent::DoTyping(TypingState& typing) {
    RevealTyped(typing, [](BaseLabel& typed, int count) {
        if (count == 0) {
            return false;
        }
        if (count < 0) {
            typed.Show();
        } else {
            typed.Show(count);
        }
        return true;
    });
}

// Goes on past a count of 0, unlike `DoTyping`, because widgets persist and those not reached yet
// have to be told to stay hidden.
void MultiContent::DoNewUITyping(TypingState& typing) {
    RevealTyped(typing, [](BaseLabel& typed, int count) {
        typed.NewUITyping(count, count != 0);
        return true;
    });
}

// Passes what the typing walk passes for a whole label, but leaves any `TypingState` alone, so
// ending the typing itself is up to the caller.
void MultiContent::NewUIFullTyped() {
    for (auto typed : label) {
        typed->NewUITyping(-1, true);
    }
}

}  // namespace QarnFramework
