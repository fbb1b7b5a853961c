/*
 * Registers the stored fields and help texts of a box template, and converts data saved in older
 * forms while a template loads. SetData lets the base class read the data first and then corrects
 * single fields on top, so the later steps can rely on loaded values such as lineSpacing and
 * useTextTyping. ReadFlatBehaviour serves SetData twice, once for opening and once for closing,
 * and moves flat keys into the two GUIBoxFade objects. GetLayer turns the stored layerID into the
 * layer itself. Nothing here draws or places a box.
 */
#include "framework/gui/boxes/gui_box_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_layer.h"

namespace QarnFramework {

// SetData repeats some of these field names as string keys, such as "typingClip", "tabsLeftArrow"
// and "choiceOffsetToText". The compiler does not link the two, so renaming a field means changing
// its string as well.
QARN_CLASS(GUIBoxSetting, BaseIndexData) {
    // Only the number is stored, tied to the GUI layer data type; GetLayer looks the layer up when
    // it is asked for.
    QARN_STORED_WITH(layerID, Id(QarnDataType::GUILayer));
    QARN_STORED(name, cursorOver, resetEngineInput, heightAdjustment, scrollPadding, ownScrollSpeed, scrollSpeed,
                useAutoMinHeight, oneline, limitToScreen, screenPadding, dragable, dragBounds, atCursor, followCursor,
                followAtClose, boxBounds, boxAnchor, boxPadding, lineSpacing, showBox, contentVerticalAlignment,
                textFormat, alignment, vAlignment, textColumns, textColumnSpacing, useTextTyping, typingIncrease,
                typingInterval);
    QARN_STORED(typingClip, typingChannel, typingAudioInterval, typingVolume, typingHidesOkCancel, inputFieldSpacing,
                alignInputFields, numberInput, nameBounds, nameAnchor, nameRelative, nameRelativeTo, namePadding,
                nameLineSpacing, showNameBox, nameAdjWidth, nameAdjHeight, nameVerticalAlignment, nameTextFormat,
                alignmentName, vAlignmentName, choiceMode, choiceOffsetToText, choiceNoClickAccept, choiceSpacing,
                choiceColumns, isMaxColumns, columnFill, circleRadius, circleDegree);
    QARN_STORED(circleFirstOffset, circleUseFixedOffset, circleFixedOffset, circleInverse, circleChoiceAnchor,
                circleRotateSelection, circleInterpolate, circleInterpolation, circleRadialSelection, choicePosition,
                buttonSettings, choiceInactiveAlpha, choiceTitlePadding, choiceTitleVerticalAlignment,
                ownChoiceTitleIconVerticalAlignment, choiceTitleIconVerticalAlignment, choiceSetTitleWidth,
                choiceTitleWidth, alignmentTitle, vAlignmentTitle, loop, selectFirst, dragOnlySelected, unfocusedChoice,
                unfocusedChoiceHighlight, selectedChoiceOffset, choiceBlockMouseOver, choiceDefineWidth, choiceWidth,
                choiceOffsetX);
    QARN_STORED(choiceDefineHeight, choiceHeight, cAdjustHeight, ownHeaders, headerSettings, tabsPosition, tabsPadding,
                tabsSpacing, tabsButtonSettings, tabsInactiveAlpha, tabsSetWidth, tabsWidth, tabsAdjustWidth,
                tabsArrowPosition, tabsLeftArrow, tabsRightArrow, openBoxBehaviour, closeBoxBehaviour, ownInactive,
                inactive, ownSkins, skins, ownAudio, audio, ownButtons, buttons, ownPortraitPosition, portraitPosition,
                ownChoiceIcon, choiceIcon);
    QARN_STORED(ownControls, controls, ownIconSize, iconSize);
    QARN_MEANS(name, "Names the box in the project's lists and the scene's objects; the player never sees it.");
    QARN_MEANS(layerID, "The GUI layer the box is drawn in; a box takes the focus from others of its layer.");
    QARN_MEANS(cursorOver,
               "The pointer over the box counts as over the GUI: a click there belongs to the box, and hovering can "
               "focus it.");
    QARN_MEANS(resetEngineInput,
               "Accepting in the box also clears the engine's input axes, so that the same press does nothing else.");
    QARN_MEANS(heightAdjustment,
               "How the box's height follows its content: fixed at `boxBounds`, grown to fit, or fixed with the "
               "content scrolling.");
    QARN_MEANS(scrollPadding, "Space between the content and the scroll bar, when the content scrolls.");
    // Switch and value are separate stored fields, here as in the other pairs of this class, so
    // turning the switch off does not lose the speed that was set.
    QARN_MEANS(ownScrollSpeed, "The box scrolls at its own `scrollSpeed` instead of the GUI's.");
    QARN_MEANS(scrollSpeed, "How fast the content scrolls, with `ownScrollSpeed`.");
    // With the default `boxBounds` height of 200, content that needs 120 leaves the box at 200,
    // while content that needs 260 makes it 260.
    QARN_MEANS(useAutoMinHeight, "A box that grows to fit its content is never lower than `boxBounds`' height.");
    QARN_MEANS(oneline, "The box's text stays on one line and is not wrapped.");
    QARN_MEANS(limitToScreen, "The box is kept inside the screen, `screenPadding` from its edges.");
    // For example, 20 on the right of a screen 1920 wide stops a box 300 wide with its left edge
    // at 1600.
    QARN_MEANS(screenPadding,
               "The distance from the screen's edges (left, top, right, bottom) that `limitToScreen` keeps.");
    QARN_MEANS(dragable, "The player can move the focused box by dragging it within `dragBounds`.");
    // Counted from the box and not from the screen, so the area moves along with the box while it
    // is dragged.
    QARN_MEANS(dragBounds,
               "The part of the box, from its upper left corner, where dragging moves it, with `dragable`.");
    QARN_MEANS(atCursor, "The box opens at the pointer's position.");
    // The three cursor switches build on each other: followCursor needs atCursor, and
    // followAtClose needs followCursor.
    QARN_MEANS(followCursor, "With `atCursor`, the box keeps following the pointer while open.");
    QARN_MEANS(followAtClose, "With `followCursor`, the box still follows the pointer while it closes.");
    QARN_MEANS(boxBounds, "The box's position and size on the GUI's screen.");
    QARN_MEANS(boxAnchor, "Which point of the box its position places.");
    // Taken off the box's size: a box of 300 by 200 with 10 on every side leaves 280 by 180 for
    // the content.
    QARN_MEANS(boxPadding, "The space inside the box around its content (left, top, right, bottom).");
    QARN_MEANS(lineSpacing, "Extra space between the lines of the box's text.");
    QARN_MEANS(showBox, "The box's background is drawn; off, only its content shows.");
    QARN_MEANS(contentVerticalAlignment, "Where the content sits in a box taller than it: top, middle or bottom.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the box's text.");
    QARN_MEANS(alignment, "How the box's text lines are aligned: left, centre, right or justified.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textColumns, "Into how many columns the box's text is split.");
    QARN_MEANS(textColumnSpacing, "The space between the text's columns.");
    QARN_MEANS(useTextTyping, "The text appears letter by letter instead of all at once.");
    // Works together with `typingInterval`: 2 letters per step and 0.1 seconds between steps show
    // 20 letters in 10 steps, so in about one second.
    QARN_MEANS(typingIncrease, "How many letters each typing step adds, with `useTextTyping`.");
    QARN_MEANS(typingInterval, "Seconds between two typing steps, with `useTextTyping`.");
    // Data that holds the clip itself under this key is converted in SetData, but only when
    // `useTextTyping` is on.
    QARN_MEANS(typingClip, "A sound played while the text types.");
    QARN_MEANS(typingChannel, "The sound channel of `typingClip`.");
    QARN_MEANS(typingAudioInterval, "Seconds between two plays of `typingClip`.");
    QARN_MEANS(typingVolume, "The volume of `typingClip`, 0 to 1.");
    QARN_MEANS(typingHidesOkCancel, "The ok and cancel buttons are hidden until the text has typed out.");
    QARN_MEANS(inputFieldSpacing, "The space between a value input's name and its field.");
    QARN_MEANS(alignInputFields, "The fields of all value inputs start at the same place, after the longest name.");
    QARN_MEANS(numberInput, "Whether number inputs show a slider or buttons, and how the buttons look.");
    QARN_MEANS(nameBounds, "The name box's position and size.");
    QARN_MEANS(nameAnchor, "Which point of the name box its position places.");
    // Changes what the position in `nameBounds` means. With a position of 10, 5 and the chosen
    // point of the box at 100, 100, the name box is placed at 110, 105 when this is on and at 10,
    // 5 when it is off.
    QARN_MEANS(nameRelative,
               "The name box's position is counted from `nameRelativeTo` on the box; off, on the screen.");
    QARN_MEANS(nameRelativeTo, "The point of the box the name box's position is counted from, with `nameRelative`.");
    QARN_MEANS(namePadding, "The space inside the name box around the name (left, top, right, bottom).");
    QARN_MEANS(nameLineSpacing, "Extra space between the lines of the name.");
    QARN_MEANS(showNameBox, "The name box's background is drawn; off, only the name shows.");
    QARN_MEANS(nameAdjWidth, "The name box is as wide as the name; off, as wide as `nameBounds`.");
    QARN_MEANS(nameAdjHeight, "The name box is as high as the name; off, as high as `nameBounds`.");
    QARN_MEANS(nameVerticalAlignment, "Where the name sits in a name box taller than it.");
    QARN_MEANS(nameTextFormat, "The font, colour, size and shadow of the name.");
    QARN_MEANS(alignmentName, "How the name's lines are aligned.");
    QARN_MEANS(vAlignmentName, "How text and icons of different heights line up within the name's lines.");
    QARN_MEANS(choiceMode,
               "How the choices are placed: in a list of rows and columns, round a circle, or each at its own position "
               "of `choicePosition`.");
    // Data without this key takes the value of `lineSpacing` instead of the field's default; see
    // SetData.
    QARN_MEANS(choiceOffsetToText, "The space between the box's text and its choices.");
    // Stricter than `selectFirst`, where a second click on the same choice does accept it.
    QARN_MEANS(choiceNoClickAccept, "Clicking a choice only selects it; only the accept key accepts.");
    QARN_MEANS(choiceSpacing, "The space between choices, across and down.");
    QARN_MEANS(choiceColumns, "In how many columns the choices are listed.");
    // With `choiceColumns` at 3 and two choices, the list takes two columns when this is on.
    QARN_MEANS(isMaxColumns, "`choiceColumns` is the most; fewer choices take fewer columns.");
    // Four choices in two columns: filling downwards puts the first two in the left column,
    // filling across puts them in the top row.
    QARN_MEANS(columnFill, "Whether the choices fill the columns downwards first or the rows across first.");
    QARN_MEANS(circleRadius, "The radius of the circle the choices stand on, with the circle placement.");
    QARN_MEANS(circleDegree, "How much of the circle, in degrees, the choices spread over.");
    QARN_MEANS(circleFirstOffset, "The angle in degrees of the first choice, counted from the top of the circle.");
    // With `circleFixedOffset` at 30 and `circleFirstOffset` at 0, four choices stand at 0, 30, 60
    // and 90 degrees, whatever `circleDegree` says.
    QARN_MEANS(circleUseFixedOffset,
               "The choices stand `circleFixedOffset` degrees apart instead of spreading over `circleDegree`.");
    QARN_MEANS(circleFixedOffset, "Degrees between two choices, with `circleUseFixedOffset`.");
    QARN_MEANS(circleInverse, "The choices go round the circle the other way.");
    QARN_MEANS(circleChoiceAnchor, "Which point of a choice stands on the circle.");
    QARN_MEANS(circleRotateSelection,
               "The circle turns so that the selected choice stays at the first choice's place.");
    QARN_MEANS(circleInterpolate, "With `circleRotateSelection`, the circle turns smoothly by `circleInterpolation`.");
    QARN_MEANS(circleInterpolation, "How long and with which easing the circle turns, with `circleInterpolate`.");
    QARN_MEANS(circleRadialSelection, "A stick's direction selects the choice that lies that way round the circle.");
    // Entries are matched to choices by their order, so inserting or removing an entry shifts the
    // places of the choices after it.
    QARN_MEANS(choicePosition, "The place of each choice, in order, with the position placement.");
    QARN_MEANS(buttonSettings, "How the choice buttons look: the button shown, its padding and its alignment.");
    QARN_MEANS(choiceInactiveAlpha, "The opacity of inactive choices, 0 to 1.");
    QARN_MEANS(choiceTitlePadding, "The gap left between a choice's title and what follows it.");
    QARN_MEANS(choiceTitleVerticalAlignment, "Where a choice's content sits beside a taller title.");
    QARN_MEANS(ownChoiceTitleIconVerticalAlignment,
               "A choice title's icon is aligned by `choiceTitleIconVerticalAlignment` instead of as its text is.");
    QARN_MEANS(choiceTitleIconVerticalAlignment,
               "Where a choice title's icon sits, with `ownChoiceTitleIconVerticalAlignment`.");
    QARN_MEANS(choiceSetTitleWidth, "Every choice title is `choiceTitleWidth` wide; off, as wide as its text.");
    QARN_MEANS(choiceTitleWidth, "The width of choice titles, with `choiceSetTitleWidth`.");
    QARN_MEANS(alignmentTitle, "How the lines of choice titles and headers are aligned.");
    QARN_MEANS(vAlignmentTitle, "How text and icons line up within the lines of choice titles and headers.");
    QARN_MEANS(loop, "Moving the selection past the last choice comes back to the first, and the other way.");
    QARN_MEANS(selectFirst, "Clicking an unselected choice only selects it; a second click accepts it.");
    QARN_MEANS(dragOnlySelected, "Only the selected choice can be dragged; pressing another selects it.");
    QARN_MEANS(unfocusedChoice, "A choice can be clicked while the box does not have the focus.");
    QARN_MEANS(unfocusedChoiceHighlight,
               "The selected choice stays highlighted while the box does not have the focus.");
    QARN_MEANS(selectedChoiceOffset, "How far the selected choice moves out of line.");
    QARN_MEANS(choiceBlockMouseOver, "The pointer over a choice does not select it; only clicks and keys do.");
    QARN_MEANS(choiceDefineWidth,
               "The choices are `choiceWidth` wide, moved by `choiceOffsetX`; off, as wide as the box.");
    QARN_MEANS(choiceWidth, "The width of the choices, with `choiceDefineWidth`.");
    QARN_MEANS(choiceOffsetX, "How far the choices move to the right, with `choiceDefineWidth`.");
    // Takes precedence over `cAdjustHeight`: with `choiceHeight` at 100, a choice whose content is
    // 60 high is still 100 high. With this off and `cAdjustHeight` on, it is 60.
    QARN_MEANS(choiceDefineHeight, "Every choice is `choiceHeight` high.");
    QARN_MEANS(choiceHeight, "The height of each choice, with `choiceDefineHeight`.");
    QARN_MEANS(cAdjustHeight, "Each choice is as high as its content, without `choiceDefineHeight`.");
    QARN_MEANS(ownHeaders, "The box lays out column headers by its own `headerSettings` instead of the GUI's.");
    QARN_MEANS(headerSettings, "How the column headers look, with `ownHeaders`.");
    QARN_MEANS(tabsPosition, "Whether the tabs stand above or below the content.");
    QARN_MEANS(tabsPadding, "The space around the row of tabs (left, top, right, bottom).");
    QARN_MEANS(tabsSpacing, "The space between two tabs.");
    QARN_MEANS(tabsButtonSettings, "How the tab buttons look.");
    QARN_MEANS(tabsInactiveAlpha, "The opacity of inactive tabs, 0 to 1.");
    QARN_MEANS(tabsSetWidth, "Every tab is `tabsWidth` wide.");
    QARN_MEANS(tabsWidth, "The width of each tab, with `tabsSetWidth`.");
    // Two tabs whose texts need widths of 60 and 90 are both 90 wide when this is on, and 60 and
    // 90 when it is off. With `tabsSetWidth`, both take `tabsWidth`.
    QARN_MEANS(tabsAdjustWidth,
               "Without `tabsSetWidth`, every tab is as wide as the widest; off, each as wide as its own text.");
    QARN_MEANS(tabsArrowPosition,
               "Where the arrows that page through tabs that do not fit stand: both on the left, one on each side, or "
               "both on the right.");
    // Older data holds an array under this key, which SetData converts for both arrows.
    QARN_MEANS(tabsLeftArrow, "The text and icon of the arrow to earlier tabs.");
    QARN_MEANS(tabsRightArrow, "The text and icon of the arrow to later tabs.");
    // Older data spreads these values over flat keys ending in or containing "In", and those of
    // `closeBoxBehaviour` over keys with "Out"; SetData gathers both.
    QARN_MEANS(openBoxBehaviour, "How the box opens: its fade, move and scale, their times, and a sound.");
    QARN_MEANS(closeBoxBehaviour, "How the box closes: its fade, move and scale, their times, and a sound.");
    // The switches that start with `own` and the objects they belong to are stored independently.
    // Setting a switch does not create its object, and SetData does not check that the two agree.
    QARN_MEANS(ownInactive, "Inactive choices take the box's own `inactive` colours instead of the GUI's.");
    QARN_MEANS(inactive, "The colours of inactive choices, with `ownInactive`.");
    QARN_MEANS(ownSkins, "The box is drawn with its own `skins` instead of the GUI's.");
    QARN_MEANS(skins, "The box's images for background, name box, buttons and scroll bar, with `ownSkins`.");
    QARN_MEANS(ownAudio, "The box plays its own `audio` instead of the GUI's sounds.");
    QARN_MEANS(audio, "The sounds of the box's cursor, accept, cancel and the rest, with `ownAudio`.");
    QARN_MEANS(ownButtons, "The box shows its own ok and cancel `buttons` instead of the GUI's.");
    QARN_MEANS(buttons, "The box's ok and cancel buttons, with `ownButtons`.");
    QARN_MEANS(ownPortraitPosition, "A combatant HUD in this box places portraits by its own `portraitPosition`.");
    QARN_MEANS(portraitPosition, "Where portraits are shown against the box, with `ownPortraitPosition`.");
    QARN_MEANS(ownChoiceIcon, "The box marks the selected choice with its own `choiceIcon` instead of the GUI's.");
    QARN_MEANS(choiceIcon, "The icon beside the selected choice, with `ownChoiceIcon`.");
    QARN_MEANS(ownControls, "The box uses its own `controls` instead of the game's menu controls.");
    QARN_MEANS(controls, "The keys that accept, cancel and move the selection in the box, with `ownControls`.");
    QARN_MEANS(ownIconSize, "Icons in the box take their size from its own `iconSize`.");
    QARN_MEANS(iconSize, "The size of icons in the box's texts, with `ownIconSize`.");
}

namespace {

/// Fills one behaviour from the flat keys of older data: `way` is "In" or "Out".
void ReadFlatBehaviour(Ref<DataObject> data, Ref<GUIBoxFade> behaviour, const std::string& way,
                       const std::string& positionKey) {
    // The direction is spliced into each key: with "In" this reads useFadeIn, and the lines below
    // read fadeIn, fadeInDelay, moveIn, moveInTime and so on. These strings must match the saved
    // data exactly, so they cannot be renamed along with the fields.
    data->Get("useFade" + way, behaviour->useFade);
    // The fade colours are a nested object and may be absent; the behaviour then keeps the start
    // and end alpha it was constructed with.
    if (auto fade = data->GetFile("fade" + way)) {
        behaviour->fade->SetData(fade);
    }
    data->Get("fade" + way + "Delay", behaviour->fadeDelay);
    data->Get("move" + way, behaviour->useMove);
    data->Get("move" + way + "Time", behaviour->moveTime);
    // The caller passes this key whole because its ending differs by direction: moveInStart for
    // where an opening box comes from, moveOutEnd for where a closing one goes.
    data->Get(positionKey, behaviour->movePosition);
    data->Get("move" + way + "Interpolation", behaviour->moveInterpolation);
    // The flat form has a single delay for moving and scaling, while GUIBoxFade has one for each.
    // A moveInDelay of 0.5 therefore sets both to 0.5, which keeps the two in step; without the
    // key both stay as they are.
    if (auto delay = data->Find<float>("move" + way + "Delay")) {
        behaviour->moveDelay = *delay;
        behaviour->scaleDelay = *delay;
    }
    // In the flat form scaling is part of the move, so its switch counts only when the move is on.
    // Otherwise `useScale` keeps its value, even if the data has moveInUseScale set.
    if (behaviour->useMove) {
        data->Get("move" + way + "UseScale", behaviour->useScale);
    }
    // Size and anchor are read whether or not scaling is on, as they have no effect until
    // `useScale` is set.
    data->Get("move" + way + "Scale", behaviour->scale);
    data->Get("move" + way + "ScaleAnchor", behaviour->scaleAnchor);
}

}  // namespace

// Each step after the base call looks for a sign of older data. Data that has `choiceOffsetToText`
// and none of the older keys or forms leaves here just as the base class read it.
void GUIBoxSetting::SetData(Ref<DataObject> data) {
    // Must come first: the steps below read `lineSpacing` and `useTextTyping`, and before this
    // call those still hold their defaults.
    BaseIndexData::SetData(data);
    // An older switch that knew only centred or not. When true it replaces the alignment just
    // loaded; when false or absent the loaded one stands.
    if (data->Find<bool>("centerPosition").value_or(false)) {
        contentVerticalAlignment = VerticalTextAlignment::Middle;
    }
    // The presence of the key marks the flat form, not its value: data with useFadeIn set to false
    // is converted too. This one key decides for both directions.
    if (data->Contains<bool>("useFadeIn")) {
        ReadFlatBehaviour(data, openBoxBehaviour, "In", "moveInStart");
        ReadFlatBehaviour(data, closeBoxBehaviour, "Out", "moveOutEnd");
    }
    // An array under the left arrow's key is the older form of both arrows, so one test covers the
    // pair. In the current form the key does not hold an array and the arrows are left alone.
    if (data->ContainsArray<DataObject>("tabsLeftArrow")) {
        tabsLeftArrow->DataUpgrade(data->GetFileArray("tabsLeftArrow"));
        tabsRightArrow->DataUpgrade(data->GetFileArray("tabsRightArrow"));
    }
    // Keeps the gap of data saved without a separate value: with a loaded `lineSpacing` of 4 the
    // choices stand 4 below the text, not the default 10. A stored value is never replaced, not
    // even a stored 0.
    if (!data->Contains<float>("choiceOffsetToText")) {
        choiceOffsetToText = lineSpacing;
    }
    if (useTextTyping && data->Contains<AudioClip>("typingClip")) {
        // The field has no default object, so the source has to be created before Upgrade can be
        // called on it.
        typingClip = MakeDefault();
        typingClip->Upgrade(data, "typingClip");
    }
}

Ref<QarnGUILayer> GUIBoxSetting::GetLayer() const {
    // Looked up on each call and not kept, so a changed `layerID` takes effect with the next call.
    return Qarn::GUILayers()->Get(layerID);
}

}  // namespace QarnFramework
