/*
 * Holds what one entry of a box shows and where it was last laid out. The texts, icon, skin and
 * HUD data go in through the setters, then the layout methods fill the labels and bounds, in the
 * order title, content, size and position, vertical alignment. From that result the entry is shown
 * in one of two ways: the immediate-mode methods draw it, or `CreateObject` builds scene objects
 * for it. Labels, bounds and transforms are therefore results to read after a layout, while the
 * private fields are its input.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

/// One selectable entry of a box: a choice, a tab or a button.
class ChoiceContent : public Managed {
    QARN_DECLARE(ChoiceContent);

public:
    Notify recalculate;  ///< Rebuilds the texts.
    RegisterNotify registerNotify;
    RegisterNotify unregisterNotify;
    bool isButton = true;
    // `ContentLayout` writes this directly after construction and again in `UpdateContent`. A
    // direct write runs no setter, so text codes in it are not replaced at that point.
    std::string description;
    bool isDragable = false;
    bool isTooltip = false;
    bool dragInactive = false;
    bool noDragSort = false;
    int clickCount = 0;  ///< The number of quick clicks that pick the choice up.
    Ref<IPortrait> portrait;

    // The result of the last layout.
    Ref<MultiContent> titleLabel;
    // Kept apart from `titleLabel` and `infoLabel` because the three texts are laid out and drawn
    // by separate steps.
    Ref<MultiContent> contentLabel;
    Ref<MultiContent> infoLabel;
    Rect titleBounds;
    Rect buttonBounds;
    Rect tImgBounds;
    Rect cImgBounds;
    Ref<RectangleTransform> titleTransform;
    Ref<RectangleTransform> buttonTransform;
    Ref<UIChoiceButtonComponent> choiceButtonComponent;

    ChoiceContent() = default;
    // Only the content is required; a choice made from it alone is active and has neither info nor
    // title. `ContentLayout` and `ContentButton` make theirs this way and add the rest through
    // setters.
    explicit ChoiceContent(Ref<DisplayContent> content, bool active = true, const std::string& info = "",
                           Ref<DisplayContent> title = {});

    // The setters of texts replace the text codes in them.
    Ref<DisplayContent> Content();
    void SetContent(Ref<DisplayContent> value);
    Ref<DisplayContent> Title() const { return title; }
    void SetTitle(Ref<DisplayContent> value);
    const std::string& Info() const { return info; }
    void SetInfo(const std::string& value);
    bool Active() const { return active; }
    void SetActive(bool value);
    Ref<Texture> ContentIcon() const { return contentIcon; }
    // Stores the image only and leaves the texts as they are. `ContentLayout` sets it for custom
    // texts, where the icon is named by a text code instead of being part of the content.
    void SetContentIcon(Ref<Texture> value) { contentIcon = value; }
    Ref<HUDWrapper> Data() const { return data; }
    void SetData(Ref<HUDWrapper> value) { data = value; }
    Ref<ChoiceSkin> CustomSkin() const { return customSkin; }
    // Stores the skin for later; `SetCustomSkin` further down is the one that makes it current
    // while drawing.
    void AssignCustomSkin(Ref<ChoiceSkin> value) { customSkin = value; }
    Ref<IconSizeSetting> IconSize() const { return iconSize; }
    void SetIconSize(Ref<IconSizeSetting> value) { iconSize = value; }
    Ref<ChoicePositionSetting> CustomPosition() const { return customPosition; }
    // Set by `PlaceCustomChoiceSkin` for an entry that stands at its own place; left unset, the
    // entry stays in the list.
    void SetCustomPosition(Ref<ChoicePositionSetting> value) { customPosition = value; }

    void ReplaceVariables(Ref<VariableHandler> handler);
    void UpdateContent(Ref<ChoiceContent> other);
    Ref<ChoiceContent> GetCopy();
    bool RegisterDisplayUpdate(Notify notify);
    bool UnregisterDisplayUpdate(Notify notify);

    // Layout: the title, the content, then size and position, and the vertical alignment last.
    void InitTitle(Rect textBounds, Ref<ButtonSettings> settings, float titlePadding, float titleWidth,
                   HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment, bool adjustHeight);
    void InitContent(Ref<GUIBox> box, Rect textBounds, Ref<ButtonSettings> settings, bool adjustHeight);
    void SetBounds(Rect bounds);
    void SetPosition(Vector2 position);
    void SetPosition(Vector2 position, AnchorPoint anchor);
    void SetHeight(float height);
    void SetToContentSize(Vector4 padding);
    Rect GetContentSize(Vector4 padding) const;
    // `size` is passed by reference, so one variable can be handed through a row of choices.
    void CheckBiggestContent(Vector2& size) const;
    void MoveX(float add);
    void AdjustVerticalContentPosition(VerticalTextAlignment titleAlignment, bool ownTitleIconAlignment,
                                       VerticalTextAlignment titleIconAlignment, Ref<ButtonSettings> settings);

    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed);
    void GetInButtonPosition(Vector2& position) const;

    // Immediate-mode drawing.
    /// Makes the choice's own skin the current one.
    void SetCustomSkin();
    void SetSelectedSkin(Ref<GUIBox> box, bool isTab);
    void SetInactiveAlpha(Ref<GUIBox> box, bool isTab);
    void ShowTitle(Ref<GUIBox> box);
    void ShowContent(Ref<GUIBox> box);
    void ShowInfo(Ref<GUIBox> box);

    // The retained interface.
    Ref<WorldObject> CreateObject(const std::string& name, Ref<GUIBox> box, int buttonIndex, bool isTab,
                                  Ref<WorldObject> model, Ref<NewUIButtonSettings> buttonSettings,
                                  Ref<NewUIChoiceButtonEvents> buttonEvents, Ref<WorldObject> parent,
                                  ButtonClick callback);
    void UpdateObjectBounds();
    void HideObject(bool hide);
    void FireOnClick();

private:
    /// At the choice's own icon size, or the project's.
    Ref<MultiContentIcon> IconOf(Ref<Texture> image) const;
    Ref<MultiContent> LayOut(const std::string& text, Rect area, Ref<ButtonSettings> settings,
                             HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment, bool adjustHeight,
                             Ref<MultiContentIcon> startIcon, Ref<Texture> codeIcon, const TextFormat& format) const;
    /// Lays out the HUD data placed so, and grows `bounds` and the height so far by it.
    void CreateDataContent(Ref<GUIBox> box, bool adjustHeight, HUDWrapperPlacement placement, float& contentHeight,
                           Rect textBounds, Rect& bounds);

    // Change these texts through the setters, also inside the class: a plain assignment would
    // leave the text codes in them unreplaced.
    Ref<DisplayContent> content;
    Ref<DisplayContent> title;
    std::string info;
    // Starts as true here as well, so a default-constructed choice agrees with the default of the
    // other constructor.
    bool active = true;
    Ref<Texture> contentIcon;
    Ref<HUDWrapper> data;
    Ref<ChoiceSkin> customSkin;
    // While unset, icons are made at the project's size.
    Ref<IconSizeSetting> iconSize;
    Ref<ChoicePositionSetting> customPosition;
};

}  // namespace QarnFramework
