#include "framework/core/access/access_handler.h"
#include "framework/core/plugins.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/qarn_handler.h"
#include "framework/settings/game_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class StartupTest : public FrameworkTest {};

TEST_F(StartupTest, AnEmptyProjectComesUpWithEveryKindAtItsDefaults) {
    Start();

    EXPECT_TRUE(Qarn::Initialized());
    const auto& all = Qarn::Data()->All();
    ASSERT_EQ(all.Count(), kSettingsKindCount);
    for (int index = 0; index < kSettingsKindCount; ++index) {
        const auto kind = static_cast<SettingsKind>(index);
        ASSERT_TRUE(all[index]) << SettingsClassOf(kind).FullName();
        EXPECT_EQ(&all[index]->GetClassInfo(), &SettingsClassOf(kind));
    }
    EXPECT_EQ(all.First()->GetClassInfo().SimpleName(), "EditorSettings");
    EXPECT_EQ(all.Last()->GetClassInfo().SimpleName(), "PluginsSettings");

    EXPECT_EQ(Qarn::GameSettings()->accessHandlerType, "QarnFramework.AccessHandler");
    EXPECT_EQ(&Qarn::Access()->GetClassInfo(), &AccessHandler::classInfo);
    EXPECT_EQ(Qarn::Plugins()->GetNames(/*addIndex=*/true), List<std::string>{"0: No Plugin"});
    EXPECT_EQ(Qarn::Count(QarnDataType::Plugin), 1);
}

TEST_F(StartupTest, TheCoreTicksOnTheKeptSceneObject) {
    Start();
    const auto core = Qarn::Core();
    ASSERT_TRUE(core->WorldObject());
    EXPECT_EQ(core->WorldObject()->Name(), "_Qarn");
    EXPECT_TRUE(core->Handler());

    int ticks = 0;
    core->Tick() += Bind(core, [&ticks] { ++ticks; });
    Step(3);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace QarnFramework
