/*
 * Declares the full set of options for one kind of box: its placement and content text, name box,
 * choices, tabs, opening and closing, and the overrides of project-wide defaults. It is almost
 * pure data; the initial values here describe a usable box before anything is loaded. SetData then
 * fills the fields from saved data and converts older forms, and GetLayer resolves the stored
 * layer number. Many options come as a switch followed by the value it enables, and the value
 * matters only while its switch is on.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/number_input_settings.h"
#include "framework/gui/fwd.h"
#include "framework/gui/text/text_format_setting.h"

namespace QarnFramework {

/// The template of one kind of window.
class GUIBoxSetting : public BaseIndexData {
    QARN_DECLARE(GUIBoxSetting);

public:
    std::string name;
    // An ID to be resolved through GetLayer, not a layer's position in the drawing order.
    int layerID = 0;
    bool cursorOver = true;
    bool resetEngineInput = true;
    BoxHeightAdjustment heightAdjustment = BoxHeightAdjustment::None;
    float scrollPadding = 5;
    bool ownScrollSpeed = false;
    float scrollSpeed = 3;
    bool useAutoMinHeight = false;
    bool oneline = false;
    bool limitToScreen = false;
    Vector4 screenPadding;
    bool dragable = false;
    // A strip 20 high along the top edge, like a title bar. At 1920 it is far wider than the
    // default box of 300, so the whole top edge can be grabbed.
    Rect dragBounds{0, 0, 1920, 20};
    bool atCursor = false;
    bool followCursor = false;
    bool followAtClose = false;
    Rect boxBounds{100, 100, 300, 200};
    AnchorPoint boxAnchor = AnchorPoint::UpperLeft;
    Vector4 boxPadding{10, 10, 10, 10};
    float lineSpacing = 10;
    bool showBox = true;

    // The content's text.
    VerticalTextAlignment contentVerticalAlignment = VerticalTextAlignment::Top;
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    int textColumns = 1;
    float textColumnSpacing = 10;
    bool useTextTyping = false;
    int typingIncrease = 1;
    float typingInterval = 0;
    // Declared without a default object, unlike `numberInput`; SetData creates one when it
    // converts an older clip. Check it before use.
    Ref<AssetSource<AudioClip>> typingClip;
    int typingChannel = 0;
    float typingAudioInterval = 0.5f;
    float typingVolume = 1;
    bool typingHidesOkCancel = false;
    float inputFieldSpacing = 10;
    bool alignInputFields = true;
    Ref<NumberInputSettings> numberInput = MakeDefault();

    // The name box.
    Rect nameBounds{0, 0, 150, 50};
    // Together with `nameRelativeTo` at the upper left, this puts the name box's lower left corner
    // on the box's upper left corner, so by default the name sits directly on top of the box.
    AnchorPoint nameAnchor = AnchorPoint::LowerLeft;
    bool nameRelative = true;
    AnchorPoint nameRelativeTo = AnchorPoint::UpperLeft;
    Vector4 namePadding{5, 1, 5, 1};
    float nameLineSpacing = 10;
    bool showNameBox = true;
    bool nameAdjWidth = false;
    bool nameAdjHeight = false;
    VerticalTextAlignment nameVerticalAlignment = VerticalTextAlignment::Top;
    Ref<TextFormatSetting> nameTextFormat = TextFormatSetting::Default();
    HorizontalTextAlignment alignmentName = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignmentName = VerticalTextAlignment::Bottom;

    // Choices.
    ChoiceButtonMode choiceMode = ChoiceButtonMode::List;
    // This default holds for a newly made template only. Loading data without the key replaces it
    // with `lineSpacing`.
    float choiceOffsetToText = 10;
    bool choiceNoClickAccept = false;
    Vector2 choiceSpacing{10, 10};
    int choiceColumns = 1;
    bool isMaxColumns = false;
    ColumnFill columnFill = ColumnFill::Vertical;
    float circleRadius = 100;
    float circleDegree = 360;
    float circleFirstOffset = 0;
    bool circleUseFixedOffset = false;
    float circleFixedOffset = 30;
    bool circleInverse = false;
    AnchorPoint circleChoiceAnchor = AnchorPoint::MiddleCenter;
    bool circleRotateSelection = false;
    bool circleInterpolate = false;
    // Matters only when both `circleRotateSelection` and `circleInterpolate` are on, and has no
    // default object.
    Ref<ChoiceCircleInterpolation> circleInterpolation;
    bool circleRadialSelection = false;
    List<Ref<ChoicePositionSetting>> choicePosition;
    Ref<ButtonSettings> buttonSettings = MakeDefault();
    float choiceInactiveAlpha = 0.5f;
    float choiceTitlePadding = 10;
    VerticalTextAlignment choiceTitleVerticalAlignment = VerticalTextAlignment::Top;
    bool ownChoiceTitleIconVerticalAlignment = false;
    VerticalTextAlignment choiceTitleIconVerticalAlignment = VerticalTextAlignment::Top;
    bool choiceSetTitleWidth = false;
    float choiceTitleWidth = 200;
    HorizontalTextAlignment alignmentTitle = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignmentTitle = VerticalTextAlignment::Bottom;
    bool loop = false;
    bool selectFirst = false;
    bool dragOnlySelected = false;
    bool unfocusedChoice = false;
    bool unfocusedChoiceHighlight = true;
    float selectedChoiceOffset = 0;
    bool choiceBlockMouseOver = false;
    bool choiceDefineWidth = false;
    float choiceWidth = 300;
    float choiceOffsetX = 0;
    bool choiceDefineHeight = false;
    float choiceHeight = 100;
    bool cAdjustHeight = false;
    bool ownHeaders = false;
    // Like the objects under the `own` switches further down, this has no default object, so
    // `ownHeaders` should be tested before it is used.
    Ref<HeaderSettings> headerSettings;

    // Tabs.
    TabsPosition tabsPosition = TabsPosition::Top;
    Vector4 tabsPadding{10, 10, 10, 10};
    float tabsSpacing = 0;
    Ref<ButtonSettings> tabsButtonSettings = MakeDefault();
    float tabsInactiveAlpha = 0.5f;
    bool tabsSetWidth = false;
    float tabsWidth = 200;
    bool tabsAdjustWidth = true;
    ArrowButtonPosition tabsArrowPosition = ArrowButtonPosition::Left;
    // Both arrows are created here because SetData calls DataUpgrade on them without a null check.
    Ref<ContentButton> tabsLeftArrow = Make<ContentButton>("<");
    Ref<ContentButton> tabsRightArrow = Make<ContentButton>(">");

    // Alpha runs from 0 to 1 here and from 1 to 0 for closing. Both objects must exist before
    // loading, since ReadFlatBehaviour writes into them directly.
    Ref<GUIBoxFade> openBoxBehaviour = Make<GUIBoxFade>(0.0f, 1.0f);
    Ref<GUIBoxFade> closeBoxBehaviour = Make<GUIBoxFade>(1.0f, 0.0f);

    // Overrides of the project's defaults.
    bool ownInactive = false;
    Ref<InactiveColor> inactive;
    bool ownSkins = false;
    Ref<GUIBoxSkins> skins;
    bool ownAudio = false;
    Ref<MenuAudioClips> audio;
    bool ownButtons = false;
    Ref<GUIBoxButtons> buttons;
    bool ownPortraitPosition = false;
    Ref<PortraitPosition> portraitPosition;
    bool ownChoiceIcon = false;
    Ref<ChoiceIconSettings> choiceIcon;
    bool ownControls = false;
    Ref<MenuControls> controls;
    bool ownIconSize = false;
    Ref<IconSizeSetting> iconSize;

    GUIBoxSetting() = default;
    // Inside the initialiser's brackets `name` is the parameter, so the string is moved into the
    // member. The other fields keep the defaults above.
    explicit GUIBoxSetting(std::string name) : name(std::move(name)) {}

    void SetData(Ref<DataObject> data) override;
    Ref<QarnGUILayer> GetLayer() const;
};

}  // namespace QarnFramework
