/*
 * Lays out, draws and builds one entry of a choice list, with its optional title, content, info
 * and HUD data. `InitTitle` comes first, because `InitContent` places the button to the right of
 * the title's width; `AdjustVerticalContentPosition` then aligns the parts in the final height.
 * From the same bounds and labels, the `Show` methods draw in immediate mode and `CreateObject`
 * builds widgets. Once widgets exist, the methods that move or resize the entry pass the new
 * bounds on to them through `UpdateObjectBounds`.
 */
#include "framework/gui/choices/choice_content.h"

#include "engine/gui/display_content.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/component_search.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/icon_size_setting.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(ChoiceContent, Managed) {
    QARN_HOLDS(recalculate, registerNotify, unregisterNotify, portrait, titleLabel, contentLabel, infoLabel,
               titleTransform, buttonTransform, choiceButtonComponent, content, title, contentIcon, data, customSkin,
               iconSize, customPosition);
}

ChoiceContent::ChoiceContent(Ref<DisplayContent> content, bool active, const std::string& info,
                             Ref<DisplayContent> title)
    : active(active) {
    // Going through the setters makes sure that the special codes in all three texts are replaced.
    SetContent(content);
    SetInfo(info);
    SetTitle(title);
}

// Never returns null: a missing content is created and kept, so a caller can write into the
// result.
Ref<DisplayContent> ChoiceContent::Content() {
    if (!content) {
        content = Make<DisplayContent>();
    }
    return content;
}

void ChoiceContent::SetContent(Ref<DisplayContent> value) {
    content = value;
    if (content && !content->text.empty()) {
        // The replacement writes into the object that was passed in, so whoever else holds it sees
        // the changed text too.
        TextHelper::ReplaceSpecialsIn(content->text);
    }
}

void ChoiceContent::SetTitle(Ref<DisplayContent> value) {
    title = value;
    if (title && !title->text.empty()) {
        TextHelper::ReplaceSpecialsIn(title->text);
    }
}

void ChoiceContent::SetInfo(const std::string& value) {
    // The info is the choice's own string, so here the caller's text stays as it was.
    info = value;
    if (!info.empty()) {
        TextHelper::ReplaceSpecialsIn(info);
    }
}

void ChoiceContent::SetActive(bool value) {
    if (active == value) {
        return;
    }
    active = value;
    // Before `CreateObject` there is no button to update; only the flag changes, and
    // `CreateObject` reads it when it sets up the button.
    if (buttonTransform) {
        if (auto button = Engine::FindComponent<ButtonWidget>(buttonTransform->Object().Get(), SearchScope::Children)) {
            button->interactable = active;
        }
    }
}

// Overwrites the texts in place. Content and title objects are shared with copies from `GetCopy`,
// so their texts change there as well, while `info` changes only here.
void ChoiceContent::ReplaceVariables(Ref<VariableHandler> handler) {
    if (content) {
        TextHelper::ReplaceVariables(content->text, handler);
    }
    TextHelper::ReplaceVariables(info, handler);
    if (title) {
        TextHelper::ReplaceVariables(title->text, handler);
    }
}

// Takes over the texts and images only; state, skin and data stay. The labels still show the old
// content until `InitTitle` and `InitContent` run again.
void ChoiceContent::UpdateContent(Ref<ChoiceContent> other) {
    SetContent(other->Content());
    SetInfo(other->Info());
    SetTitle(other->Title());
}

// The copy shares the content, title, skin and portrait objects, but gets its own copy of the
// data. Bounds, labels, widgets and the notify callbacks are not taken over, so the copy needs its
// own layout before it can be shown.
Ref<ChoiceContent> ChoiceContent::GetCopy() {
    auto copy = Make<ChoiceContent>(content, active, info, title);
    copy->customSkin = customSkin;
    copy->customPosition = customPosition;
    copy->iconSize = iconSize;
    copy->contentIcon = contentIcon;
    copy->isButton = isButton;
    copy->description = description;
    copy->isDragable = isDragable;
    copy->isTooltip = isTooltip;
    copy->dragInactive = dragInactive;
    copy->noDragSort = noDragSort;
    copy->clickCount = clickCount;
    copy->portrait = portrait;
    copy->data = data ? data->GetCopy() : nullptr;
    return copy;
}

bool ChoiceContent::RegisterDisplayUpdate(Notify notify) {
    bool accepted = false;
    if (registerNotify) {
        registerNotify(notify);
        accepted = true;
    }
    // The data is asked even when the choice's own callback has already taken the notify, as both
    // may have something to watch. The result is true if at least one did.
    if (data && data->RegisterDisplayUpdate(notify)) {
        accepted = true;
    }
    return accepted;
}

// Mirrors `RegisterDisplayUpdate`, so a notify is taken back from both places that it was given
// to.
bool ChoiceContent::UnregisterDisplayUpdate(Notify notify) {
    bool accepted = false;
    if (unregisterNotify) {
        unregisterNotify(notify);
        accepted = true;
    }
    if (data && data->UnregisterDisplayUpdate(notify)) {
        accepted = true;
    }
    return accepted;
}

Ref<MultiContentIcon> ChoiceContent::IconOf(Ref<Texture> image) const {
    // The choice's own icon size goes before the menu settings' default.
    const auto size = iconSize ? iconSize : Qarn::MenuSettings()->defaultIconSize;
    return size->GetIcon(image);
}

// Shared by title, content and info, so that they follow the same spacing and line rules. A
// `startIcon` is passed only with `alignIcons`; otherwise the icon is drawn apart and `area`
// already leaves room for it.
Ref<MultiContent> ChoiceContent::LayOut(const std::string& text, Rect area, Ref<ButtonSettings> settings,
                                        HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                                        bool adjustHeight, Ref<MultiContentIcon> startIcon, Ref<Texture> codeIcon,
                                        const TextFormat& format) const {
    // An empty choice keeps the height of a line.
    return Make<MultiContent>(text.empty() ? " " : text, startIcon, codeIcon, area, settings->lineSpacing, alignment,
                              vAlignment, adjustHeight ? BoxHeightAdjustment::Auto : BoxHeightAdjustment::None,
                              settings->oneline, format, iconSize);
}

void ChoiceContent::InitTitle(Rect textBounds, Ref<ButtonSettings> settings, float titlePadding, float titleWidth,
                              HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment, bool adjustHeight) {
    // The position is set even without a title, but the width is then left as it is.
    titleBounds.x = textBounds.x;
    titleBounds.y = textBounds.y;
    if (!title || (title->text.empty() && !title->image)) {
        return;
    }
    const Vector4 padding = settings->padding;
    // The area is relative to the title's own corner, so it starts at the padding and not at
    // `textBounds`. A given `titleWidth` replaces the width: with 200 and a padding of 10 on both
    // sides the text gets 180, with a `titleWidth` of 80 it gets 80.
    Rect area(padding.x, padding.y, titleWidth > 0 ? titleWidth : textBounds.width - padding.x - padding.z,
              textBounds.height - padding.y - padding.w);
    Ref<MultiContentIcon> icon;
    if (title->image) {
        icon = IconOf(title->image);
        if (!settings->alignIcons) {
            // An icon outside the text pushes it aside: 32 wide with an `iconPadding` of 4, it
            // moves the text by 36 and narrows it by 36.
            area.x += icon->size.x + settings->iconPadding;
            area.width -= icon->size.x + settings->iconPadding;
            tImgBounds = Rect(padding.x, padding.y, icon->size.x, icon->size.y);
        }
    }
    const auto format = settings->ownTitleFormat ? settings->titleFormat : settings->textFormat;
    titleLabel = LayOut(title->text, area, settings, alignment, vAlignment, adjustHeight,
                        settings->alignIcons ? icon : nullptr, nullptr, TextFormat(format));
    Rect& label = titleLabel->bounds;
    // `titleWidth` is a minimum here. A label of 70 with a `titleWidth` of 80 and a `titlePadding`
    // of 10 becomes 90, and the button then starts 90 further right.
    label.width = Math::Max(label.width, titleWidth) + titlePadding;
    label.height = Math::Max(label.height, tImgBounds.height) + padding.w;
    titleBounds.width = label.width;
    titleBounds.height = Math::Max(tImgBounds.height, label.height);
}

// The order matters, as each step needs the height so far: data above, content, info, data that
// ignores the content, data below, and last the button's size.
void ChoiceContent::InitContent(Ref<GUIBox> box, Rect textBounds, Ref<ButtonSettings> settings, bool adjustHeight) {
    const Vector4 padding = settings->padding;
    buttonBounds = Rect(textBounds.x + titleBounds.width, textBounds.y, textBounds.width, textBounds.height);
    // Everything inside the button is laid out relative to the button's corner.
    const Rect inner(padding.x, padding.y, textBounds.width - padding.x - padding.z,
                     textBounds.height - padding.y - padding.w);
    float height = 0;
    // There is no content label yet whose bounds could grow, so the size of data above goes into a
    // throwaway rectangle and only `height` is used.
    Rect scratch = inner;
    CreateDataContent(box, adjustHeight, HUDWrapperPlacement::AboveContent, height, inner, scratch);

    Rect area = inner;
    if (height > 0) {
        // Data that is 40 high with a `lineSpacing` of 5 makes the text start at 45.
        area.y = height + settings->lineSpacing;
    }
    const float infoX = area.x;
    float infoWidth = 0;
    if (!info.empty() && settings->separateInfo) {
        // The width is either a fixed value or a percentage of the area: 30 of an area 200 wide
        // gives 60.
        infoWidth = settings->infoWidthType == ValueSetter::Value ? settings->infoWidth
                                                                  : area.width * settings->infoWidth / 100;
    }
    float infoColumnX = infoX;
    if (infoWidth > 0) {
        // The content gives up the info's column and the gap. From 200, an info of 60 and an
        // `infoPadding` of 10 leave 130. On the right the info starts 140 after the content's
        // start; otherwise the content moves by 70 and the info takes the old start.
        area.width -= infoWidth + settings->infoPadding;
        if (settings->infoPosition == ChoiceInfoPosition::Right) {
            infoColumnX = area.x + area.width + settings->infoPadding;
        } else {
            area.x += infoWidth + settings->infoPadding;
        }
    }

    if (content) {
        Ref<MultiContentIcon> icon;
        if (content->image) {
            icon = IconOf(content->image);
            if (!settings->alignIcons) {
                area.x += icon->size.x + settings->iconPadding;
                area.width -= icon->size.x + settings->iconPadding;
                cImgBounds = Rect(padding.x, padding.y, icon->size.x, icon->size.y);
            }
        }
        contentLabel = LayOut(content->text, area, settings, settings->alignment, settings->vAlignment, adjustHeight,
                              settings->alignIcons ? icon : nullptr, contentIcon, TextFormat(settings->textFormat));
    } else {
        // Even a choice without content gets a label, because the code below and the sizing
        // methods read `contentLabel` without a check.
        content = Make<DisplayContent>();
        contentLabel = LayOut(" ", area, settings, settings->alignment, settings->vAlignment, adjustHeight, nullptr,
                              nullptr, TextFormat(settings->textFormat));
    }
    height = Math::Max(height, contentLabel->bounds.height);

    if (!info.empty()) {
        // Without a column of its own the info shares the content's area, and only its alignment
        // sets the two apart.
        if (infoWidth > 0) {
            area.x = infoColumnX;
            area.width = infoWidth;
        }
        const auto format = settings->ownInfoFormat ? settings->infoFormat : settings->textFormat;
        infoLabel = LayOut(info, area, settings, settings->alignmentInfo, settings->vAlignmentInfo, adjustHeight,
                           nullptr, nullptr, TextFormat(format));
        // The button's size is taken from the content label, so a wider info has to widen that
        // label.
        contentLabel->bounds.width = Math::Max(contentLabel->bounds.width, infoLabel->bounds.width);
        if (adjustHeight) {
            contentLabel->bounds.height = Math::Max(contentLabel->bounds.height, infoLabel->bounds.height);
        }
        height = Math::Max(height, infoLabel->bounds.height);
    }

    CreateDataContent(box, adjustHeight, HUDWrapperPlacement::IgnoreContent, height, area, contentLabel->bounds);
    const Rect below = height > 0 ? Rect(area.x, height + settings->lineSpacing, area.width, area.height) : area;
    CreateDataContent(box, adjustHeight, HUDWrapperPlacement::BelowContent, height, below, contentLabel->bounds);

    buttonBounds.width = contentLabel->bounds.width + padding.z;
    if (adjustHeight) {
        buttonBounds.height = padding.w + Math::Max(cImgBounds.height, contentLabel->bounds.height);
    }
    // A button is never narrower than the rectangle that it was laid out in.
    buttonBounds.width = Math::Max(buttonBounds.width, textBounds.width);
    if (adjustHeight) {
        // Title and button end up equally high, which the anchored `SetPosition` relies on when it
        // takes the button's height for the whole entry.
        const float higher = Math::Max(titleBounds.height, buttonBounds.height);
        titleBounds.height = buttonBounds.height = higher;
    }
}

void ChoiceContent::CreateDataContent(Ref<GUIBox> box, bool adjustHeight, HUDWrapperPlacement placement,
                                      float& contentHeight, Rect textBounds, Rect& bounds) {
    // `InitContent` calls this once for each placement and at most one call matches. The others
    // leave the height and bounds untouched.
    if (!data || data->placement != placement || data->Elements().IsEmpty()) {
        return;
    }
    // The area starts with no height; after the call it holds the size of the data's elements.
    Rect area(textBounds.x, textBounds.y, textBounds.width, 0);
    data->CreateHUDContent(box, true, adjustHeight, area);
    bounds.width = Math::Max(bounds.width, area.width);
    if (adjustHeight) {
        bounds.height = Math::Max(bounds.height, area.height);
    }
    contentHeight = area.height;
}

namespace {

// With 20 to spare, `Bottom` shifts by 20, `Middle` by 10 and `Top` by 0.
float AlignedShift(float room, VerticalTextAlignment alignment) {
    switch (alignment) {
        case VerticalTextAlignment::Bottom:
            return room;
        case VerticalTextAlignment::Middle:
            return room / 2;
        case VerticalTextAlignment::Top:
            break;
    }
    return 0;
}

}  // namespace

// Run this once after a layout, when the heights are final: the shifts are added to the current
// positions, so a second run would move things again.
void ChoiceContent::AdjustVerticalContentPosition(VerticalTextAlignment titleAlignment, bool ownTitleIconAlignment,
                                                  VerticalTextAlignment titleIconAlignment,
                                                  Ref<ButtonSettings> settings) {
    const Vector4 padding = settings->padding;
    if (titleLabel && titleLabel->bounds.height < titleBounds.height) {
        // In a title 60 high, a label of 40 moves down by 10 for `Middle`. The icon follows by the
        // same shift unless it has its own alignment.
        const float shift = AlignedShift(titleBounds.height - titleLabel->bounds.height, titleAlignment);
        titleLabel->ChangePosition(0, shift);
        if (ownTitleIconAlignment) {
            tImgBounds.y += AlignedShift(titleBounds.height - tImgBounds.height, titleIconAlignment);
        } else {
            tImgBounds.y += shift;
        }
    }
    const float innerHeight = buttonBounds.height - padding.y - padding.w;
    if (contentLabel && contentLabel->bounds.height < buttonBounds.height - padding.w) {
        const float shift = AlignedShift(buttonBounds.height - padding.w - contentLabel->bounds.height,
                                         settings->contentVerticalAlignment);
        contentLabel->ChangePosition(0, shift);
        if (!settings->ownIconVerticalAlignment) {
            cImgBounds.y += shift;
        }
        if (data) {
            // The data's elements move along with the text, so the distance between them stays the
            // same.
            for (auto element : data->hudContent) {
                element->bounds.y += shift;
            }
        }
    }
    if (settings->ownIconVerticalAlignment && contentLabel && contentLabel->bounds.height < innerHeight) {
        // With its own alignment the icon's room comes from its own height: 30 high in an inner
        // height of 50, `Bottom` moves it by 20.
        cImgBounds.y += AlignedShift(innerHeight - cImgBounds.height, settings->iconVerticalAlignment);
    }
    if (infoLabel && infoLabel->bounds.height < innerHeight) {
        infoLabel->ChangePosition(
            0, AlignedShift(innerHeight - infoLabel->bounds.height, settings->infoVerticalAlignment));
    }
}

void ChoiceContent::SetBounds(Rect bounds) {
    buttonBounds = titleBounds = bounds;
    UpdateObjectBounds();
}

void ChoiceContent::SetPosition(Vector2 position) {
    titleBounds.x = position.x;
    titleBounds.y = position.y;
    // The button stays right of the title: at x 100 with a title 40 wide, it goes to 140.
    buttonBounds.x = position.x + titleBounds.width;
    buttonBounds.y = position.y;
    UpdateObjectBounds();
}

void ChoiceContent::SetPosition(Vector2 position, AnchorPoint anchor) {
    // The anchor applies to title and button together, so its offset is taken off before the
    // title's corner is placed.
    const Vector2 whole(titleBounds.width + buttonBounds.width, buttonBounds.height);
    SetPosition(position - GUIHelper::GetVector2Anchor(whole, anchor));
}

void ChoiceContent::SetHeight(float height) {
    titleBounds.height = buttonBounds.height = height;
    UpdateObjectBounds();
}

void ChoiceContent::SetToContentSize(Vector4 padding) {
    // Needs the label from `InitContent`. Trimming changes the label itself, and the title keeps
    // its size.
    contentLabel->Trim();
    buttonBounds.width = padding.x + contentLabel->bounds.width + padding.z;
    buttonBounds.height = padding.y + padding.w + Math::Max(cImgBounds.height, contentLabel->bounds.height);
    UpdateObjectBounds();
}

Rect ChoiceContent::GetContentSize(Vector4 padding) const {
    // Unlike `SetToContentSize`, this only measures and changes neither the label nor the button.
    const Rect trimmed = contentLabel->GetTrimmedBounds();
    return Rect(buttonBounds.x, buttonBounds.y, padding.x + trimmed.width + padding.z,
                padding.y + trimmed.height + padding.w);
}

// Only ever raises `size`, so passing the same vector to one choice after another collects the
// largest width and height. The title is not counted.
void ChoiceContent::CheckBiggestContent(Vector2& size) const {
    size.x = Math::Max(size.x, buttonBounds.width);
    size.y = Math::Max(size.y, buttonBounds.height);
}

void ChoiceContent::MoveX(float add) {
    titleBounds.x += add;
    buttonBounds.x += add;
    UpdateObjectBounds();
}

bool ChoiceContent::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) {
    if (!data) {
        return false;
    }
    // The data is laid out relative to the button, so the click must be too: (150, 80) on a button
    // at (120, 60) becomes (30, 20). `position` is a copy, so the caller's value stays.
    GetInButtonPosition(position);
    return data->CheckClick(position, releasedAfter, clickConsumed);
}

void ChoiceContent::GetInButtonPosition(Vector2& position) const {
    position.x -= buttonBounds.x;
    position.y -= buttonBounds.y;
}

// The skin stays set for whatever is drawn next, as nothing here puts the former one back.
void ChoiceContent::SetCustomSkin() {
    if (customSkin) {
        if (auto skin = AssetOf(customSkin->skin)) {
            ImmediateGUI::SetSkin(skin);
        }
    }
}

void ChoiceContent::SetSelectedSkin(Ref<GUIBox> box, bool isTab) {
    // The first skin found wins: the choice's own, then for tabs the box's tab skin, then the
    // box's general one. If none is set, the current skin stays.
    Ref<GUISkin> skin = customSkin ? AssetOf(customSkin->selectSkin) : nullptr;
    const auto skins = box->Skins();
    if (!skin && isTab) {
        skin = AssetOf(skins->tabsSelectSkin);
    }
    if (!skin) {
        skin = AssetOf(skins->selectSkin);
    }
    if (skin) {
        ImmediateGUI::SetSkin(skin);
    }
}

void ChoiceContent::SetInactiveAlpha(Ref<GUIBox> box, bool isTab) {
    if (active) {
        return;
    }
    float limit = 0;
    if (customSkin && customSkin->ownInactiveAlpha) {
        limit = customSkin->inactiveAlpha;
    } else {
        limit = isTab ? box->Settings()->tabsInactiveAlpha : box->Settings()->choiceInactiveAlpha;
    }
    Color tint = ImmediateGUI::Tint();
    // The alpha is only lowered. With a limit of 0.5, a tint of 1 drops to 0.5, while a box
    // already faded to 0.3 stays at 0.3.
    if (tint.a > limit) {
        tint.a = limit;
        ImmediateGUI::SetTint(tint);
    }
}

void ChoiceContent::ShowTitle(Ref<GUIBox> box) {
    if (!titleLabel) {
        return;
    }
    // The group makes the title's corner the origin, which is what the icon and label positions
    // count from.
    ImmediateGUI::BeginGroup(titleBounds);
    if (!box->Settings()->buttonSettings->alignIcons && title && title->image) {
        ImmediateGUI::DrawImage(tImgBounds, title->image);
    }
    MultiContent::Show(titleLabel);
    ImmediateGUI::EndGroup();
}

// Opens no group, though the icon and label positions are relative to the button. The caller must
// have begun one at the button's bounds.
void ChoiceContent::ShowContent(Ref<GUIBox> box) {
    if (!box->Settings()->buttonSettings->alignIcons && content && content->image) {
        ImmediateGUI::DrawImage(cImgBounds, content->image);
    }
    MultiContent::Show(contentLabel);
}

void ChoiceContent::ShowInfo(Ref<GUIBox>) {
    MultiContent::Show(infoLabel);
}

namespace {

/// Widgets stand at (x, -y) from their parent's top left corner.
void PlaceWidget(Ref<RectangleTransform> transform, const Rect& bounds) {
    // There is no transform before `CreateObject`, or for an entry without a title.
    if (transform) {
        transform->anchoredPosition = Vector2(bounds.x, -bounds.y);
        transform->sizeDelta = Vector2(bounds.width, bounds.height);
    }
}

}  // namespace

void ChoiceContent::UpdateObjectBounds() {
    PlaceWidget(titleTransform, titleBounds);
    PlaceWidget(buttonTransform, buttonBounds);
}

// Expects the labels and bounds to be laid out already. The widgets become children of `parent`,
// and the returned object is the button's root, which need not be the object that carries the
// `ButtonWidget`.
Ref<WorldObject> ChoiceContent::CreateObject(const std::string& name, Ref<GUIBox> box, int buttonIndex, bool isTab,
                                             Ref<WorldObject> model, Ref<NewUIButtonSettings> buttonSettings,
                                             Ref<NewUIChoiceButtonEvents> buttonEvents, Ref<WorldObject> parent,
                                             ButtonClick callback) {
    if (customSkin) {
        // A custom skin without a model gives a plain button.
        buttonSettings = customSkin->button;
        model = AssetOf(buttonSettings->model);
        buttonEvents = customSkin->buttonEvents;
    }
    // The title is built anew on each call, so the old one must go first or both would show.
    if (titleTransform) {
        EngineWrapper::Destroy(titleTransform->Object());
        titleTransform = nullptr;
    }
    if (buttonTransform && (!isButton || !model)) {
        EngineWrapper::Destroy(buttonTransform->Object());
        buttonTransform = nullptr;
    }
    const auto component = box ? box->uiComponent : nullptr;
    // Without a box there are no settings to ask, and no separate icons are made.
    const bool separateIcons = box && !box->Settings()->buttonSettings->alignIcons;
    const std::string indexed = name + ToString(buttonIndex);

    if (titleLabel) {
        auto titleObject = UIHelper::CreateBaseObject("Title " + indexed, titleBounds, parent);
        titleTransform = titleObject->GetComponent<RectangleTransform>();
        if (separateIcons && title && title->image) {
            auto image = UIHelper::CreateImage(title->image, nullptr, tImgBounds, titleObject);
            if (image && component) {
                component->AddImageLabel(image);
            }
        }
        MultiContent::CreateObject(titleLabel, box, titleObject, false, false);
    }

    Ref<WorldObject> buttonObject;
    if (isButton && model) {
        buttonObject = UIHelper::InstantiateObject(model, indexed, buttonBounds, parent);
        if (component) {
            component->AddModel(model, buttonObject);
        }
    } else {
        buttonObject = UIHelper::CreateBaseObject(indexed, buttonBounds, parent);
        // An entry that is no button, or has no model, still gets a `ButtonWidget`, so the click
        // and active handling below works for it too.
        buttonObject->AddComponent<ButtonWidget>();
        if (component) {
            component->AddNoModel(buttonObject->GetComponent<RectangleTransform>());
        }
    }
    buttonTransform = buttonObject->GetComponent<RectangleTransform>();

    // The box root is still hidden at its first layout, so the search includes inactive objects.
    const auto button = Engine::FindComponent<ButtonWidget>(buttonObject.Get(), SearchScope::ChildrenWithInactive);
    // In a model the button may sit on a child. The content is attached there, not to the root, so
    // that it belongs to the part that is clicked.
    const auto target = button ? button->Object() : buttonObject;
    if (data) {
        for (auto element : data->hudContent) {
            element->CreateObjects(box, target);
        }
    }
    if (separateIcons && content && content->image) {
        auto image = UIHelper::CreateImage(content->image, nullptr, cImgBounds, target);
        if (image && component) {
            component->AddImageLabel(image);
        }
    }
    MultiContent::CreateObject(contentLabel, box, target, false, false);
    MultiContent::CreateObject(infoLabel, box, target, false, false);
    if (!target->GetComponent<Engine::Widget>()) {
        target->AddComponent<TextWidget>();
    }
    if (button) {
        button->interactable = active;
        // An existing component is reused and initialized again, so it points to this choice and
        // its current index and callback.
        choiceButtonComponent = button->Object()->GetOrAddComponent<UIChoiceButtonComponent>();
        choiceButtonComponent->Initialize(box, this, button, callback, buttonIndex, isTab, buttonSettings,
                                          buttonEvents);
    }
    return buttonObject;
}

void ChoiceContent::FireOnClick() {
    // Does nothing before `CreateObject`, or when the model had no `ButtonWidget`.
    if (choiceButtonComponent) {
        choiceButtonComponent->FireOnClick();
    }
}

void ChoiceContent::HideObject(bool hide) {
    // Title and button are separate objects under the same parent, so each has to be switched.
    for (auto transform : {titleTransform, buttonTransform}) {
        if (transform) {
            transform->Object()->SetActive(!hide);
        }
    }
}

}  // namespace QarnFramework
