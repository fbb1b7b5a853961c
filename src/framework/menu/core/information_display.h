/*
 * Declares the settings for pages of texts. A display holds the box ID, the page keys and the list
 * of pages, while each page builds its own content, so the owner of the box decides which page to
 * show and when.
 */
#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// One page of texts.
class InformationPage : public BaseData {
    QARN_DECLARE(InformationPage);

public:
    bool useTitle = false;
    List<std::string> title;
    bool autoUpdate = false;
    float updateInterval = 1;
    bool updateByInventory = false;
    bool updateByVariables = false;
    bool updateByGroup = false;
    bool useHUD = false;
    int hudID = 0;
    List<Ref<HUDText>> informationElement;

    Ref<GUIBoxContent> GetContent(Ref<IChoice> parent) const;
};

/// Pages of texts, for a box that somebody else owns.
class InformationDisplay : public BaseData {
    QARN_DECLARE(InformationDisplay);

public:
    int guiBoxID = 0;
    Ref<PageKeys> pageKeys = MakeDefault();
    // Starts with one default page, not an empty list.
    List<Ref<InformationPage>> page{Make<InformationPage>()};

    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
