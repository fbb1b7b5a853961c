/*
 * Describes areas and area types to the data system and answers what menus and texts ask of them:
 * type, portrait and icon code. Loading an area runs the general reading first and then turns a
 * portrait stored in the single form into a list of one.
 */
#include "framework/game/scenes/area.h"

#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(AreaType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AreaType));
    QARN_STORED(isSubType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
}

QARN_CLASS(Area, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AreaType));
    QARN_STORED(portrait, ownLayout, useNewAreaNotification, layout, newAreaLayout);
    QARN_MEANS(typeID, "The area type the area is listed under in menus.");
    QARN_MEANS(portrait, "The area's portraits by portrait type.");
    QARN_MEANS(
        ownLayout,
        "Entering the area shows its own `layout` and `newAreaLayout` in place of the game settings' notifications.");
    QARN_MEANS(useNewAreaNotification, "With `ownLayout`, the first entry shows `newAreaLayout` instead of `layout`.");
    QARN_MEANS(layout, "The notification shown on entering the area, with `ownLayout`.");
    QARN_MEANS(newAreaLayout,
               "The notification shown on entering the area for the first time, with `ownLayout` and "
               "`useNewAreaNotification`.");
}

// The area type with the real id 7 gives `#areatype.icon7#`.
std::string AreaType::GetIconTextCode() {
    return "#areatype.icon" + std::to_string(RealID()) + "#";
}

// The upgrade has to come second: it assigns `portrait` anew, and the base class's reading would
// otherwise have the last word on that field.
void Area::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    UpgradeSinglePortrait(data);
}

// Older areas had a single portrait, stored where the list of portraits is kept now.
void Area::UpgradeSinglePortrait(Ref<DataObject> data) {
    auto older = data->GetFile("portrait");
    // An `image` directly under `portrait` marks the single form. Data without it, or without any
    // `portrait`, leaves the list as the base class read it.
    if (!older || !(older->Contains(DataKind::Object, "image") || older->Contains(DataKind::Texture, "image"))) {
        return;
    }
    auto single = Make<TypeImagePortrait>();
    single->SetData(older);
    portrait = {single};
}

Ref<IContentSimple> Area::GetTypeContent() {
    return Qarn::AreaTypes()->Get(typeID);
}

std::string Area::GetIconTextCode() {
    return "#area.icon" + std::to_string(RealID()) + "#";
}

// Picks from this area's own list only; the choice by portrait type is left to
// `TypeImagePortrait`.
Ref<IPortrait> Area::GetPortrait(int portraitTypeID) {
    return TypeImagePortrait::GetPortrait(portraitTypeID, portrait);
}

}  // namespace QarnFramework
