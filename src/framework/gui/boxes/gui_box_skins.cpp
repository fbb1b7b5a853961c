/*
 * Registers and loads the skins and object models a box is drawn with, along with the tints of
 * unfocused boxes and the settings of buttons built as objects. Loading goes through the base
 * class first; after that, values from older data are carried into the asset sources and button
 * settings. GUIBoxSkins passes its own data and a pair of key names to NewUIButtonSettings, whose
 * second SetData reads a button from there. InactiveColor::SetColors stands apart from loading and
 * acts on the immediate GUI's colours.
 */
#include "framework/gui/boxes/gui_box_skins.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxSkins, BaseData) {
    QARN_STORED(skin, selectSkin, okSkin, nameSkin, tabsSkin, tabsSelectSkin, contentBoxModel, contentBoxChild,
                contentMask, nameBoxModel, nameBoxChild, button, buttonEvents, okButton, cancelButton, tabButton,
                tabMask, scrollbarModel, limitToScrollbar, textInputModel, keepTextInputHeight, toggleInputModel,
                keepToggleInputHeight, sliderInputModel, keepSliderInputHeight);
    QARN_MEANS(skin, "The skin the box and its texts are drawn with.");
    QARN_MEANS(selectSkin, "The skin of the selected choice.");
    QARN_MEANS(okSkin, "The skin of the ok and cancel buttons.");
    QARN_MEANS(nameSkin, "The skin of the name box.");
    QARN_MEANS(tabsSkin, "The skin of the tabs.");
    QARN_MEANS(tabsSelectSkin, "The skin of the selected tab.");
    QARN_MEANS(contentBoxModel, "The object built as the box's background, when boxes are built as objects.");
    QARN_MEANS(contentBoxChild, "The child of `contentBoxModel` the box's content goes into; none, the model itself.");
    QARN_MEANS(contentMask, "The image that cuts the box's content to its area, when boxes are built as objects.");
    QARN_MEANS(nameBoxModel, "The object built as the name box's background.");
    QARN_MEANS(nameBoxChild, "The child of `nameBoxModel` the name goes into; none, the model itself.");
    QARN_MEANS(button, "How choice buttons are built as objects.");
    QARN_MEANS(buttonEvents, "The events that built choice buttons run when selected, deselected and accepted.");
    // The settings object exists by default, so it is a missing model inside it that brings in the
    // choice button's look, not a missing object. The same goes for `cancelButton` and
    // `tabButton`.
    QARN_MEANS(okButton, "How the ok button is built as an object; without a model, as a choice button.");
    QARN_MEANS(cancelButton, "How the cancel button is built as an object; without a model, as a choice button.");
    QARN_MEANS(tabButton, "How tabs are built as objects; without a model, as choice buttons.");
    // Holds the texture itself and not an asset source as `contentMask` does, so SetData has no
    // Upgrade call for it.
    QARN_MEANS(tabMask, "The image that cuts the tabs to their row.");
    QARN_MEANS(scrollbarModel, "The object built as the box's scroll bar.");
    QARN_MEANS(limitToScrollbar, "The content area itself does not scroll; only the scroll bar moves it.");
    QARN_MEANS(textInputModel, "The object built as a text input's field.");
    QARN_MEANS(keepTextInputHeight, "A text input keeps the height of `textInputModel` instead of the line's.");
    QARN_MEANS(toggleInputModel, "The object built as a switch input.");
    QARN_MEANS(keepToggleInputHeight, "A switch input keeps the height of `toggleInputModel` instead of the line's.");
    QARN_MEANS(sliderInputModel, "The object built as a slider input.");
    QARN_MEANS(keepSliderInputHeight, "A slider input keeps the height of `sliderInputModel` instead of the line's.");
}

QARN_CLASS(InactiveColor, BaseData) {
    QARN_STORED(setBC, bColor, setCC, cColor, setColor, color);
    QARN_MEANS(setBC, "Unfocused boxes are drawn with the background colour `bColor`.");
    QARN_MEANS(bColor, "The background colour of an unfocused box, with `setBC`.");
    QARN_MEANS(setCC, "Unfocused boxes draw their content in the colour `cColor`.");
    QARN_MEANS(cColor, "The content colour of an unfocused box, with `setCC`.");
    // Not used by SetColors, which handles only the background and content colours of the
    // immediate GUI.
    QARN_MEANS(setColor, "Unfocused boxes built as objects are tinted with `color`.");
    QARN_MEANS(color, "The tint of an unfocused box built as objects, with `setColor`.");
}

QARN_CLASS(NewUIButtonSettings, BaseData) {
    QARN_STORED(model, fadeMode, useInactiveColor, inactiveColor);
    QARN_MEANS(model, "The object built as the button.");
    QARN_MEANS(fadeMode,
               "How the button's children follow its colour fades: not at all, by colour, or by opacity only.");
    QARN_MEANS(useInactiveColor, "An inactive button is tinted with `inactiveColor`.");
    QARN_MEANS(inactiveColor, "The tint of an inactive button, with `useInactiveColor`.");
}

QARN_CLASS(NewUIChoiceButtonEvents, BaseData) {
    QARN_STORED(selectEvent, deselectEvent, acceptEvent);
    QARN_MEANS(selectEvent, "The event run when a built choice button is selected.");
    QARN_MEANS(deselectEvent, "The event run when a built choice button loses the selection.");
    QARN_MEANS(acceptEvent, "The event run when a built choice button is accepted.");
}

namespace {

/// Older skins kept each button's model and fade mode under keys of their own.
void UpgradeButton(Ref<DataObject> data, Ref<NewUIButtonSettings> button, const std::string& modelKey,
                   const std::string& fadeKey) {
    // The fade mode's key is the sign of the older form. Without it the button keeps what the base
    // class loaded, and the model key is not looked at.
    if (data->Contains<int>(fadeKey)) {
        // Hands over the skin's whole data, not a nested object, because the older keys lie
        // directly in it.
        button->SetData(data, modelKey, fadeKey);
    }
}

}  // namespace

void GUIBoxSkins::SetData(Ref<DataObject> data) {
    // Runs before the conversions so that values found under older keys are laid over the loaded
    // ones.
    BaseData::SetData(data);
    UpgradeButton(data, button, "buttonModel", "buttonFadeMode");
    UpgradeButton(data, okButton, "okModel", "okFadeMode");
    UpgradeButton(data, cancelButton, "cancelModel", "cancelFadeMode");
    UpgradeButton(data, tabButton, "tabModel", "tabFadeMode");
    // For these sources the older form uses the same key as the field, so there is no separate key
    // to test for; each Upgrade call gets the data and looks under that key itself. A new asset
    // source that replaces a directly stored asset needs a line here too.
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

// Changes the immediate GUI's current colours and does not put the earlier ones back, so a caller
// that goes on to draw other things has to save and restore them. Each colour has its own switch:
// with only `setBC` on, the content colour stays as it was, and with both off the call does
// nothing.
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

// Does not call the base class, since the data belongs to the owner and not to this button. Only
// the model and fade mode change; `useInactiveColor` and `inactiveColor` keep their values.
void NewUIButtonSettings::SetData(Ref<DataObject> data, const std::string& modelKey, const std::string& fadeKey) {
    model->Upgrade(data, modelKey);
    data->Get(fadeKey, fadeMode);
}

}  // namespace QarnFramework
