/*
 * Keeps the options of an information HUD, loads them from project data and makes the content that
 * shows its texts. Loading ends with a step for older data, which turns each stored entry into a
 * `HUDText`. The content made by `CreateContent` works from this same setting object.
 */
#include "framework/hud/information/information_hud_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/hud/elements/hud_text.h"
#include "framework/hud/information/information_hud_content.h"

namespace QarnFramework::UI {

QARN_CLASS(InformationHUDSetting, SingleBoxHUDSetting) {
    QARN_STORED(autoUpdate, updateInterval, updateByInventory, updateByVariables, updateByGroup, element);
    QARN_MEANS(autoUpdate, "The texts are worked out anew every `updateInterval` seconds.");
    QARN_MEANS(updateInterval, "Seconds between two updates, with `autoUpdate`.");
    QARN_MEANS(updateByInventory, "The texts are worked out anew whenever the player's inventory changes.");
    QARN_MEANS(updateByVariables, "The texts are worked out anew whenever a game variable changes.");
    QARN_MEANS(updateByGroup, "The texts are worked out anew whenever the player's group changes.");
    QARN_MEANS(element, "The texts the box shows, with text codes and variables filled in.");
}

void InformationHUDSetting::SetData(Ref<DataObject> data) {
    // The base goes first, so that texts found under the older key have the last word over what it
    // has read into `element`.
    SingleBoxHUDSetting::SetData(data);
    // Older projects called the elements differently.
    if (data->ContainsArray<DataObject>("infoElement")) {
        List<Ref<DataObject>> entries;
        data->Get("infoElement", entries);
        // Starting from an empty list keeps texts that are already there from showing beside the
        // older ones.
        element = List<Ref<HUDText>>();
        for (auto entry : entries) {
            auto added = Make<HUDText>();
            added->SetData(entry);
            element.Add(added);
        }
    }
}

Ref<GUIBoxContent> InformationHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<InformationHUDContent>(hud, Ref<InformationHUDSetting>(this));
}

}  // namespace QarnFramework::UI
