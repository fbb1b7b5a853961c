#include "framework/menu/parts/type_browsing_options.h"

#include "framework/core/data/data_object.h"

namespace QarnFramework::Menu::Parts {

void TypeBrowsingOptions::UpgradeTypeKeys(Ref<DataObject> data) {
    UpgradeAllTypeButton(data);
    bool showTypeBox = false;
    if (!data->Get("showTypeBox", showTypeBox)) {
        return;
    }
    bool merged = false;
    bool tabs = false;
    data->Get("mergeTypes", merged);
    data->Get("typeTabs", tabs);
    typeDisplay = showTypeBox ? MenuTypeDisplay::GUIBox
                  : merged    ? MenuTypeDisplay::Merged
                  : tabs      ? MenuTypeDisplay::Tabs
                              : MenuTypeDisplay::None;
}

bool TypeBrowsingOptions::UpgradeBackButtons(Ref<DataObject> data, Ref<AddBackButton> backButton) {
    if (!data->Contains<bool>("addBackType")) {
        return false;
    }
    typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
    backButton->DataUpgrade(data, "addBack", "backFirst");
    return true;
}

void TypeBrowsingOptions::UpgradeAllTypeButton(Ref<DataObject> data) {
    if (addAllTypeChoice && data->ContainsArray<Ref<DataObject>>("allTypeButton")) {
        allTypeButton = Make<ContentButton>();
        allTypeButton->DataUpgrade(data->GetFileArray("allTypeButton"));
    }
}

}  // namespace QarnFramework::Menu::Parts
