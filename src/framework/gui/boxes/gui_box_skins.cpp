#include "framework/gui/boxes/gui_box_skins.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxSkins, BaseData) {
    QARN_STORED(skin, selectSkin, okSkin, nameSkin, tabsSkin, tabsSelectSkin, contentBoxModel, contentBoxChild,
                contentMask, nameBoxModel, nameBoxChild, button, buttonEvents, okButton, cancelButton, tabButton,
                tabMask, scrollbarModel, limitToScrollbar, textInputModel, keepTextInputHeight, toggleInputModel,
                keepToggleInputHeight, sliderInputModel, keepSliderInputHeight);
}

QARN_CLASS(InactiveColor, BaseData) {
    QARN_STORED(setBC, bColor, setCC, cColor, setColor, color);
}

QARN_CLASS(NewUIButtonSettings, BaseData) {
    QARN_STORED(model, fadeMode, useInactiveColor, inactiveColor);
}

QARN_CLASS(NewUIChoiceButtonEvents, BaseData) {
    QARN_STORED(selectEvent, deselectEvent, acceptEvent);
}

namespace {

/// Older skins kept each button's model and fade mode under keys of their own.
void UpgradeButton(Ref<DataObject> data, Ref<NewUIButtonSettings> button, const std::string& modelKey,
                   const std::string& fadeKey) {
    if (data->Contains<int>(fadeKey)) {
        button->SetData(data, modelKey, fadeKey);
    }
}

}  // namespace

void GUIBoxSkins::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeButton(data, button, "buttonModel", "buttonFadeMode");
    UpgradeButton(data, okButton, "okModel", "okFadeMode");
    UpgradeButton(data, cancelButton, "cancelModel", "cancelFadeMode");
    UpgradeButton(data, tabButton, "tabModel", "tabFadeMode");
    skin->Upgrade(data, "skin");
    selectSkin->Upgrade(data, "selectSkin");
    okSkin->Upgrade(data, "okSkin");
    nameSkin->Upgrade(data, "nameSkin");
    tabsSkin->Upgrade(data, "tabsSkin");
    tabsSelectSkin->Upgrade(data, "tabsSelectSkin");
    contentMask->Upgrade(data, "contentMask");
    contentBoxModel->Upgrade(data, "contentBoxModel");
    nameBoxModel->Upgrade(data, "nameBoxModel");
    scrollbarModel->Upgrade(data, "scrollbarModel");
    textInputModel->Upgrade(data, "textInputModel");
    toggleInputModel->Upgrade(data, "toggleInputModel");
    sliderInputModel->Upgrade(data, "sliderInputModel");
}

void InactiveColor::SetColors() const {
    if (setBC) {
        Engine::ImmediateGUI::SetBackgroundColor(bColor);
    }
    if (setCC) {
        Engine::ImmediateGUI::SetContentColor(cColor);
    }
}

void NewUIButtonSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older projects kept the template itself under the same key.
    model->Upgrade(data, "model");
}

void NewUIButtonSettings::SetData(Ref<DataObject> data, const std::string& modelKey, const std::string& fadeKey) {
    model->Upgrade(data, modelKey);
    data->Get(fadeKey, fadeMode);
}

}  // namespace QarnFramework
