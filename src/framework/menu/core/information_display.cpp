/*
 * Turns the stored settings of a page into content for a GUI box, and loads the settings of a
 * whole display. The texts come from the page itself or from an information HUD, and are wrapped
 * in one content object with its update rules, title and owner. The display adds no drawing of its
 * own: whoever owns the box chooses a page and asks it for content.
 */
#include "framework/menu/core/information_display.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/information/information_hud_content.h"
#include "framework/hud/information/information_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(InformationPage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, autoUpdate, updateInterval, updateByInventory, updateByVariables, updateByGroup, useHUD,
                informationElement);
    QARN_MEANS(useTitle, "The box shows `title` as its title while this page is shown.");
    QARN_MEANS(title, "The page's title in each language, with `useTitle`.");
    QARN_MEANS(autoUpdate, "The page's texts are worked out anew every `updateInterval` seconds.");
    QARN_MEANS(updateInterval, "Seconds between two updates of the page, with `autoUpdate`.");
    QARN_MEANS(updateByInventory, "The page is worked out anew whenever the player's inventory changes.");
    QARN_MEANS(updateByVariables, "The page is worked out anew whenever a game variable changes.");
    QARN_MEANS(updateByGroup, "The page is worked out anew whenever the player's group changes.");
    QARN_MEANS(useHUD, "The page shows the texts of the information HUD `hudID` instead of `informationElement`.");
    QARN_MEANS(hudID,
               "The information HUD whose texts the page shows, with `useHUD`; a HUD of another type shows nothing.");
    QARN_MEANS(informationElement,
               "The texts the page shows, with text codes filled in, unless `useHUD` takes a HUD's.");
}

QARN_CLASS(InformationDisplay, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(pageKeys, page);
    QARN_MEANS(guiBoxID, "The GUI box the pages are shown in.");
    QARN_MEANS(pageKeys, "The keys that turn the pages, when there are two or more.");
    QARN_MEANS(page, "The pages, shown one at a time; turning past the last comes back to the first.");
}

Ref<GUIBoxContent> InformationPage::GetContent(Ref<IChoice> parent) const {
    // The page's own texts are the starting point. `useHUD` replaces them altogether: a missing
    // HUD or one of another type leaves an empty list, not a fallback to these texts.
    List<Ref<HUDText>> elements = informationElement;
    if (useHUD) {
        auto hud = Qarn::HUDs()->Get(hudID);
        // The type is checked before the cast, because `settings` is only treated as information
        // settings when the HUD says that it is one.
        auto information = hud && hud->type == HUDType::Information ? As<UI::InformationHUDSetting>(hud->settings)
                                                                    : Ref<UI::InformationHUDSetting>();
        elements = information ? information->element : List<Ref<HUDText>>();
    }
    auto content = Make<InformationHUDContent>(elements);
    // An interval of -1 stands for no timed update: with `updateInterval` 1 the call gets 1 while
    // `autoUpdate` is on and -1 while it is off. The three event flags are passed on either way.
    content->SetUpdate(autoUpdate ? updateInterval : -1, updateByInventory, updateByVariables, updateByGroup);
    content->SetName(useTitle ? title.GetOr(Qarn::Game()->Language()) : std::string());
    content->SetControlInterface(parent);
    return content;
}

// Older data kept the page key settings in the display itself.
void InformationDisplay::SetData(Ref<DataObject> data) {
    // The base call comes first, so page key settings found directly in `data` are applied on top
    // of what it loaded.
    BaseData::SetData(data);
    if (data->Contains<bool>("usePageKeys")) {
        pageKeys->SetData(data);
    }
}

}  // namespace QarnFramework
