/*
 * Loads a portrait's mask settings and supplies the material it is masked with. `SetData` fills
 * the fields, and `GetMaterial` makes the material at its first use and keeps it for later calls.
 */
#include "framework/gui/contents/portrait.h"

#include "engine/render/material.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"

namespace QarnFramework {

QARN_CLASS(BasePortrait, BaseData) {
    QARN_STORED(useAlphaMask, useMaterial, maskMaterial, ownPortraitPosition, portraitPosition);
    QARN_HOLDS(material);
    QARN_MEANS(useAlphaMask, "The portrait is drawn through a mask material, which cuts it to the mask's shape.");
    QARN_MEANS(useMaterial,
               "With `useAlphaMask`, the mask is `maskMaterial`; off or without it, the GUI's default mask material.");
    QARN_MEANS(maskMaterial, "The mask material, with `useAlphaMask` and `useMaterial`.");
    QARN_MEANS(ownPortraitPosition,
               "The portrait is placed by `portraitPosition`, before the box's or the menu settings' position.");
    QARN_MEANS(portraitPosition, "Where the portrait stands against its box, with `ownPortraitPosition`.");
}

void BasePortrait::SetData(Ref<DataObject> data) {
    // Must come first, as the check below reads the two flags it loads.
    BaseData::SetData(data);
    // Older projects kept the mask material itself.
    if (useAlphaMask && useMaterial && data->Contains(DataKind::Material, "maskMaterial")) {
        maskMaterial = Make<AssetSource<Material>>();
        maskMaterial->Upgrade(data, "maskMaterial");
    }
}

// An own material that is missing falls back to the GUI's default. If that is missing too, the
// result is null and the next call searches again.
Ref<Material> BasePortrait::GetMaterial() {
    if (!material) {
        auto source = useMaterial ? AssetOf(maskMaterial) : Ref<Material>();
        if (!source) {
            source = AssetOf(Qarn::GUI()->Settings()->defaultMaskMaterial);
        }
        if (source) {
            // A clone is kept so that changes to it do not reach the shared asset.
            material = source->Clone();
        }
    }
    return material;
}

}  // namespace QarnFramework
