#include "framework/gui/boxes/gui_box_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxSetting, BaseIndexData) {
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
}

}  // namespace QarnFramework
