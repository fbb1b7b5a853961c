/*
 * Defines the AssetSource template's Get and Upgrade, which pass a label to Unbuilt::Result, and
 * instantiates them for the asset types in use.
 */
#include "framework/core/assets/asset_source.h"

#include "engine/gui/text/font.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/event_asset.h"
#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::AnyAssetSource, BaseData) {}

namespace QarnFramework {

template <class T>
Ref<T> AssetSource<T>::Get() const {
    return Unbuilt::Result<Ref<T>>("AssetSource.Get");
}

template <class T>
void AssetSource<T>::Upgrade(Ref<DataObject>, std::string_view) {
    Unbuilt::Result<void>("AssetSource.Upgrade");
}

// The template bodies live in this source file, so other files can link only against the
// instantiations listed here. The list is per member: Font has Get but no Upgrade, and
// QarnPhaseChangeEvent has Upgrade but no Get.
template Ref<Texture> AssetSource<Texture>::Get() const;
template Ref<Font> AssetSource<Font>::Get() const;
template void AssetSource<Texture>::Upgrade(Ref<DataObject>, std::string_view);
template Ref<WorldObject> AssetSource<WorldObject>::Get() const;
template void AssetSource<WorldObject>::Upgrade(Ref<DataObject>, std::string_view);
template Ref<QarnGameEvent> AssetSource<QarnGameEvent>::Get() const;
template void AssetSource<QarnPhaseChangeEvent>::Upgrade(Ref<DataObject>, std::string_view);
template void AssetSource<QarnGameEvent>::Upgrade(Ref<DataObject>, std::string_view);

}  // namespace QarnFramework
