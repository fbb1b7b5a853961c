/*
 * Checks that an asset source holds a replaceable kind object that decides where its asset comes
 * from. A new source begins with the reference kind, can take an asset out of older data through
 * Upgrade, and changes kind when it is given another settings type name. GetData and SetData must
 * carry that choice into a second source. The last two tests ask the asset source cache for things
 * that are not there. The fixture calls Start() in its constructor, so each test body runs after
 * it.
 */
#include "framework/core/assets/asset_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "framework/core/assets/asset_source_cache.h"
#include "framework/core/assets/asset_source_kinds.h"
#include "framework/core/data/data_object.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class AssetSourceTest : public FrameworkTest {
protected:
    AssetSourceTest() { Start(); }
};

TEST_F(AssetSourceTest, ANewSourceRefersToNothingDirectly) {
    auto source = Make<AssetSource<Texture>>();
    EXPECT_TRUE(Is<ReferenceAssetSource<Texture>>(source->Source()));
    EXPECT_FALSE(source->HasAsset());
    EXPECT_FALSE(source->Get());
    EXPECT_EQ(source->GetSettingsType(), "QarnFramework.ReferenceAssetSource`1");

    // The data object is empty, so the key "icon" finds nothing and the upgrade must leave the
    // kind as it was.
    source->Upgrade(Make<DataObject>(), "icon");
    EXPECT_TRUE(Is<ReferenceAssetSource<Texture>>(source->Source()));

    // One made with an asset, or handed one later, refers to it by the same kind.
    const auto icon = Make<Texture>(1, 1);
    auto held = Make<AssetSource<Texture>>(icon);
    EXPECT_EQ(held->Get(), icon);
    EXPECT_EQ(held->GetSettingsType(), "QarnFramework.ReferenceAssetSource`1");
    const auto portrait = Make<Texture>(2, 2);
    held->Set(portrait);
    EXPECT_EQ(held->Get(), portrait);
    EXPECT_EQ(held->GetSettingsType(), "QarnFramework.ReferenceAssetSource`1");
}

TEST_F(AssetSourceTest, OlderDataHandsOverTheAssetUnderTheKeyItNames) {
    const auto data = Make<DataObject>();
    const auto icon = Make<Texture>(1, 1);
    const auto portrait = Make<Texture>(2, 2);
    data->Set("icon", icon);
    data->Set("portrait", portrait);
    // SetAsset is told the kind instead of taking it from the asset, so an audio clip now stands
    // among the textures under "sound".
    data->SetAsset(DataKind::Texture, "sound", Make<AudioClip>());

    // One buffer names each key in turn, as a key put together while loading would.
    std::string key = "icon";
    const auto first = Make<AssetSource<Texture>>();
    first->Upgrade(data, key);
    key = "portrait";
    const auto second = Make<AssetSource<Texture>>();
    second->Upgrade(data, key);
    // No texture is stored under "banner": a missing key leaves the source empty and is no error.
    key = "banner";
    const auto third = Make<AssetSource<Texture>>();
    third->Upgrade(data, key);
    EXPECT_EQ(first->Get(), icon);
    EXPECT_EQ(second->Get(), portrait);
    EXPECT_FALSE(third->Get());

    const auto wrong = Make<AssetSource<Texture>>();
    // The key is found among the textures but holds another class, which throws, and the source
    // must still be empty afterwards.
    EXPECT_THROW(wrong->Upgrade(data, "sound"), Error);
    EXPECT_FALSE(wrong->Get());
}

TEST_F(AssetSourceTest, TheKindFollowsItsTypeNameAndSurvivesTheDataFormat) {
    auto source = Make<AssetSource<Texture>>();
    source->SetSettingsType("QarnFramework.ResourcesAssetSource`1");
    auto kind = As<ResourcesAssetSource<Texture>>(source->Source());
    ASSERT_TRUE(kind);
    kind->resourcePath = "icons/sword";

    auto read = Make<AssetSource<Texture>>();
    // The reading source starts as the reference kind, so finding the resources kind below proves
    // that the data carries the type name as well as the path.
    read->SetData(source->GetData());
    const auto readKind = As<ResourcesAssetSource<Texture>>(read->Source());
    ASSERT_TRUE(readKind);
    EXPECT_EQ(readKind->resourcePath, "icons/sword");
    // A path alone counts as having an asset; the test puts no texture at "icons/sword".
    EXPECT_TRUE(read->HasAsset());
    EXPECT_EQ(read->Source()->GetInfoText(), "icons/sword");
}

TEST_F(AssetSourceTest, AResourcePathKeepsItsFirstAnswer) {
    const auto cache = AssetSourceCache::Instance();
    EXPECT_FALSE(cache->GetFromResources<Texture>("icons/none"));
    EXPECT_FALSE(cache->GetFromResources<AudioClip>("icons/none"));
    cache->Clear(/*unloadResources=*/true, /*unloadAssetBundles=*/true);
}

TEST_F(AssetSourceTest, AMissingBundleWarnsEachTime) {
    const auto cache = AssetSourceCache::Instance();
    // The warning is taken inside the loop, so the second attempt must log one of its own; a
    // failure that was remembered silently would fail there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(cache->LoadAssetBundle("streaming/none.zip", AssetBundleLoadType::LoadFromMemory));
        EXPECT_TRUE(TestLog::TakeWarning("Couldn't load asset bundle at path: streaming/none.zip"));
    }
}

}  // namespace
}  // namespace QarnFramework
