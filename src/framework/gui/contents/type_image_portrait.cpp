/*
 * Finds the portrait of a given type in a list, and turns stored data with one portrait behind an
 * on/off flag into such a list.
 */
#include "framework/gui/contents/type_image_portrait.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TypeImagePortrait, ImagePortrait) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::PortraitType));
    QARN_MEANS(typeID, "The portrait type this picture is shown for; the first entry of a type is used.");
}

Ref<TypeImagePortrait> TypeImagePortrait::GetPortrait(int typeID, const List<Ref<TypeImagePortrait>>& portraits) {
    for (auto portrait : portraits) {
        // Empty entries are skipped; with no match the result is empty.
        if (portrait && portrait->typeID == typeID) {
            return portrait;
        }
    }
    return {};
}

List<Ref<TypeImagePortrait>> TypeImagePortrait::UpgradeData(Ref<DataObject> data, const std::string& useKey,
                                                            const std::string& portraitKey) {
    bool use = false;
    if (!data || !data->Get(useKey, use) || !use) {
        return {};
    }
    // The flag alone decides that a portrait is made: without data under `portraitKey` the list
    // still holds one, with `typeID` 0.
    auto portrait = Make<TypeImagePortrait>();
    if (auto stored = data->GetFile(portraitKey)) {
        portrait->SetData(stored);
    }
    return {portrait};
}

}  // namespace QarnFramework
