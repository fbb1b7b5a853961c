/*
 * Draws a picture or a flat colour into a rectangle, on request through a mask material.
 * ShownTexture reduces both kinds to one texture, so that Show, which draws at once, and Create,
 * which makes a label for later, can share the rest. Both get the mask from CreateMaterial, which
 * makes it on first need and keeps it.
 */
#include "framework/gui/contents/base_image.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/text/labels.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"

namespace QarnFramework {

QARN_CLASS(BaseImage, BaseData) {
    QARN_STORED_WITH(color, Id(QarnDataType::Color));
    QARN_STORED(useImage, image, useAlphaMask, useMaterial, maskMaterial, scaleMode, alphaBlend, imageAspect);
    QARN_HOLDS(material);
    QARN_MEANS(useImage, "A picture is drawn from `image`; off, a plain area of the colour `color`.");
    QARN_MEANS(image, "The picture drawn, with `useImage`.");
    QARN_MEANS(color, "The colour of the plain area drawn without `useImage`.");
    QARN_MEANS(useAlphaMask, "The image is cut to a shape by a mask material.");
    QARN_MEANS(useMaterial,
               "With `useAlphaMask`, the mask is `maskMaterial` instead of the GUI's default mask material.");
    QARN_MEANS(maskMaterial, "The mask material, with `useAlphaMask` and `useMaterial`.");
    QARN_MEANS(scaleMode, "How the picture fills its area: stretched, scaled and cut, or scaled to fit.");
    QARN_MEANS(alphaBlend, "The picture's transparency blends with what lies behind it.");
    QARN_MEANS(imageAspect, "The picture's width to height used when it is fitted; 0 takes the picture's own.");
}

namespace {

/// Takes over an asset that older data stored under the key itself; anything else leaves the source as it is.
template <class T>
void UpgradeAsset(Ref<AssetSource<T>>& source, Ref<DataObject> data, std::string_view key) {
    auto upgraded = Make<AssetSource<T>>();
    upgraded->Upgrade(data, key);
    // The source is replaced only if the old form really yields an asset, so data in the newer
    // form keeps what was loaded.
    if (upgraded->Get()) {
        source = upgraded;
    }
}

/// The picture of the image, or of its colour.
Ref<Texture> ShownTexture(const BaseImage& image) {
    if (image.useImage) {
        return AssetOf(image.image);
    }
    return Qarn::Colors()->Get(image.color)->GetTexture();
}

}  // namespace

void BaseImage::SetData(Ref<DataObject> data) {
    // The base class has to load first, because the flags tested below come from the same data.
    BaseData::SetData(data);
    if (useImage) {
        UpgradeAsset(image, data, "image");
    }
    if (useAlphaMask && useMaterial) {
        UpgradeAsset(maskMaterial, data, "maskMaterial");
    }
}

void BaseImage::CreateMaterial() {
    // An existing material is kept, so changing the mask settings after the first use has no
    // effect on it.
    if (material) {
        return;
    }
    // An own mask that is switched off or has no asset falls back to the menu's default. If that
    // is empty too, `material` stays null.
    Ref<Material> source = useMaterial ? AssetOf(maskMaterial) : Ref<Material>();
    if (!source) {
        source = AssetOf(Qarn::MenuSettings()->defaultMaskMaterial);
    }
    if (source) {
        // A clone is kept, so that changes made to this material do not reach the shared asset.
        material = source->Clone();
    }
}

void BaseImage::Show(Rect bounds) {
    auto texture = ShownTexture(*this);
    if (!texture) {
        return;
    }
    if (!useAlphaMask) {
        if (useImage) {
            Engine::ImmediateGUI::DrawImage(bounds, texture, scaleMode, alphaBlend, imageAspect);
        } else {
            Engine::ImmediateGUI::DrawImage(bounds, texture);
        }
    } else if (Engine::ImmediateGUI::IsRepaint()) {
        // The masked picture is drawn in the repaint pass alone; in other GUI passes this branch
        // does nothing.
        CreateMaterial();
        Engine::ImmediateGUI::DrawImageWithMaterial(bounds, texture, material);
    }
}

Ref<ImageLabel> BaseImage::Create(Rect bounds) {
    auto texture = ShownTexture(*this);
    if (useImage && !texture) {
        return {};
    }
    // The mask is tested before `useImage`, so a plain colour can be cut to a shape as well. On
    // this path the scale mode, blending and aspect are not passed on.
    if (useAlphaMask) {
        CreateMaterial();
        return Make<ImageLabel>(texture, bounds, material);
    }
    if (useImage) {
        return Make<ImageLabel>(texture, bounds, scaleMode, alphaBlend, imageAspect);
    }
    return Make<ImageLabel>(texture, bounds, ImageScaleMode::StretchToFill, /*blend=*/true, /*aspect=*/0.0f);
}

}  // namespace QarnFramework
