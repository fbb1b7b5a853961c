#include "framework/gui/boxes/gui_box_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_layer.h"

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

namespace {

/// Fills one behaviour from the flat keys of older data: `way` is "In" or "Out".
void ReadFlatBehaviour(Ref<DataObject> data, Ref<GUIBoxFade> behaviour, const std::string& way,
                       const std::string& positionKey) {
    data->Get("useFade" + way, behaviour->useFade);
    if (auto fade = data->GetFile("fade" + way)) {
        behaviour->fade->SetData(fade);
    }
    data->Get("fade" + way + "Delay", behaviour->fadeDelay);
    data->Get("move" + way, behaviour->useMove);
    data->Get("move" + way + "Time", behaviour->moveTime);
    data->Get(positionKey, behaviour->movePosition);
    data->Get("move" + way + "Interpolation", behaviour->moveInterpolation);
    if (auto delay = data->Find<float>("move" + way + "Delay")) {
        behaviour->moveDelay = *delay;
        behaviour->scaleDelay = *delay;
    }
    if (behaviour->useMove) {
        data->Get("move" + way + "UseScale", behaviour->useScale);
    }
    data->Get("move" + way + "Scale", behaviour->scale);
    data->Get("move" + way + "ScaleAnchor", behaviour->scaleAnchor);
}

}  // namespace

void GUIBoxSetting::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    if (data->Find<bool>("centerPosition").value_or(false)) {
        contentVerticalAlignment = VerticalTextAlignment::Middle;
    }
    if (data->Contains<bool>("useFadeIn")) {
        ReadFlatBehaviour(data, openBoxBehaviour, "In", "moveInStart");
        ReadFlatBehaviour(data, closeBoxBehaviour, "Out", "moveOutEnd");
    }
    if (data->ContainsArray<DataObject>("tabsLeftArrow")) {
        tabsLeftArrow->DataUpgrade(data->GetFileArray("tabsLeftArrow"));
        tabsRightArrow->DataUpgrade(data->GetFileArray("tabsRightArrow"));
    }
    if (!data->Contains<float>("choiceOffsetToText")) {
        choiceOffsetToText = lineSpacing;
    }
    if (useTextTyping && data->Contains<AudioClip>("typingClip")) {
        typingClip = MakeDefault();
        typingClip->Upgrade(data, "typingClip");
    }
}

Ref<QarnGUILayer> GUIBoxSetting::GetLayer() const {
    return Qarn::GUILayers()->Get(layerID);
}

}  // namespace QarnFramework
