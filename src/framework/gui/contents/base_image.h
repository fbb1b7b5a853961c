/*
 * Stores how an area is filled, as a picture or a colour, with an optional mask; the loaded
 * settings stay apart from the material made from them.
 */
#pragma once

#include "engine/gui/gui_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A texture or a plain colour, optionally drawn through a mask.
class BaseImage : public BaseData {
    QARN_DECLARE(BaseImage);

public:
    bool useImage = false;
    Ref<AssetSource<Texture>> image;
    int color = 0;
    bool useAlphaMask = false;
    bool useMaterial = false;
    Ref<AssetSource<Material>> maskMaterial;
    ImageScaleMode scaleMode = ImageScaleMode::StretchToFill;
    bool alphaBlend = true;
    float imageAspect = 0;

    void SetData(Ref<DataObject> data) override;
    void CreateMaterial();
    void Show(Rect bounds);
    Ref<ImageLabel> Create(Rect bounds);

protected:
    // Made by CreateMaterial from the mask settings, and null until then or when no mask asset is
    // found.
    Ref<Material> material;
};

}  // namespace QarnFramework
