/*
 * Checks that the static accessors of Qarn and the data handler of the current project agree with
 * each other. A test starts the framework over an empty project, reads settings or registries
 * through an accessor, and compares them with what the handler or the registry itself returns.
 * Loading another project swaps the settings objects, while loading none leaves them in place. The
 * last two tests cover how a project stores its files and what exists when the framework starts in
 * the editor.
 */
#include "framework/core/data/data_file.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/settings/editor_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class SettingsCacheTest : public FrameworkTest {};

TEST_F(SettingsCacheTest, AnAccessorServesTheLoadedObjectUntilTheNextProject) {
    Start();
    const auto first = Qarn::GameSettings();
    EXPECT_EQ(Qarn::GameSettings(), first);
    EXPECT_EQ(Qarn::Data()->Get<QarnFramework::GameSettings>(), first);

    Qarn::Initialize(Make<QarnProjectAsset>());
    EXPECT_NE(Qarn::GameSettings(), first);
    EXPECT_EQ(Qarn::GameSettings(), Qarn::Data()->Get<QarnFramework::GameSettings>());
}

TEST_F(SettingsCacheTest, LookUpsByDataTypeReachTheRegistryThatTheTypeNames) {
    Start();
    struct Case {
        QarnDataType type;
        int count;
    };
    // None and Locked have no registry entries, so they expect 0, while Plugin expects 1 for its
    // "No Plugin" entry. The Item count is read from the registry, so the case holds whatever the
    // defaults contain.
    for (auto [type, count] : {Case{QarnDataType::None, 0}, Case{QarnDataType::Locked, 0},
                               Case{QarnDataType::Item, Qarn::Items()->Count()}, Case{QarnDataType::Plugin, 1}}) {
        EXPECT_EQ(Qarn::Count(type), count) << DataTypeName(type);
        EXPECT_EQ(Qarn::GetNames(type, /*addIndex=*/false).Count(), count) << DataTypeName(type);
        EXPECT_EQ(static_cast<bool>(Qarn::GetNameFunction(type)), count > 0) << DataTypeName(type);
        EXPECT_EQ(static_cast<bool>(Qarn::Get(type, 0)), count > 0) << DataTypeName(type);
    }
    EXPECT_EQ(Qarn::GetNameFunction(QarnDataType::Plugin)(0), "No Plugin");
    EXPECT_EQ(Qarn::GetNames(QarnDataType::Item, 0, /*addIndex=*/true), List<std::string>());
    EXPECT_EQ(DataTypeName(QarnDataType::GUILayout), "GUILayout");
}

TEST_F(SettingsCacheTest, TypedNamesAreGivenWhereTheEditorAsksForThem) {
    Start();
    EXPECT_EQ(Qarn::GetTypedNames(QarnDataType::Item, true), Qarn::GetNames(QarnDataType::Item, true));
    // The flag is changed on the live settings object, and the next call follows it without a new
    // start.
    Qarn::EditorSettings()->popupTypedItem = true;
    EXPECT_EQ(Qarn::GetTypedNames(QarnDataType::Item, true), Qarn::Items()->GetTypedNames(true));
    // The item flag affects items alone: colors still get their plain names.
    EXPECT_EQ(Qarn::GetTypedNames(QarnDataType::Color, true), Qarn::GetNames(QarnDataType::Color, true));
}

TEST_F(SettingsCacheTest, WithoutAProjectTheLoadedSettingsStay) {
    Start();
    const auto settings = Qarn::GameSettings();
    Qarn::Data()->LoadProject(nullptr);
    EXPECT_TRUE(TestLog::TakeWarning("No Qarn Project Asset found!"));
    EXPECT_EQ(Qarn::GameSettings(), settings);
    EXPECT_EQ(Qarn::Data()->All().Count(), kSettingsKindCount);
}

TEST_F(SettingsCacheTest, AProjectKeepsTheFirstFileOfAKey) {
    auto project = Make<QarnProjectAsset>();
    auto first = Make<QarnDataFile>("a", false);
    project->AddData("items", first);
    project->AddData("items", Make<QarnDataFile>("b", false));
    EXPECT_EQ(project->GetData("items"), first);
    // Two nulls would compare equal, so the inequality shows that an unknown key gives a fresh
    // object on each read. The count of 1 below shows that neither is stored.
    EXPECT_NE(project->GetData("none"), project->GetData("none"));
    EXPECT_EQ(project->GetDataList().Count(), 1);
}

TEST_F(SettingsCacheTest, AnEditorOpensAProjectWithoutPlaying) {
    // Must come before Start, which decides what to make.
    Edit();
    Start();
    EXPECT_TRUE(Qarn::Initialized());
    EXPECT_FALSE(Qarn::Core()->WorldObject());
    EXPECT_FALSE(Qarn::SaveGame());
    EXPECT_FALSE(Qarn::Audio());
    EXPECT_FALSE(Qarn::GameEventTicker());
    EXPECT_TRUE(Qarn::Control());
    EXPECT_EQ(Qarn::Core()->Tick().Count(), 0);
    EXPECT_EQ(Qarn::Core()->UIMatrix()->Matrix(), Matrix4::Identity());
}

}  // namespace
}  // namespace QarnFramework
