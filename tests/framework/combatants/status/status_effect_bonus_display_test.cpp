/*
 * Checks how a bonus display turns status effect ids into one line of text or several.
 */
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/bonus_display.h"
#include "framework/core/project/data_handler.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/language.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using StatusEffectBonusDisplayTest = FrameworkTest;

Ref<StatusEffectSetting> Effect(const std::string& name, bool hidden) {
    auto effect = Make<StatusEffectSetting>();
    effect->languageInfo = {Make<LanguageContent>(name)};
    effect->hidden = hidden;
    return effect;
}

// The entries follow the order of the ids passed in, not that of the registry.
TEST_F(StatusEffectBonusDisplayTest, ListsTheVisibleEffectsBehindTheInfoText) {
    auto effects = Make<StatusEffectsSettings>();
    effects->data = {Effect("Poison", false), Effect("Secret", true), Effect("Haste", false)};
    SetData(SettingsKind::StatusEffectsSettings, effects);
    Start();
    auto display = Make<StatusEffectBonusDisplay>();
    display->infoText = {"Grants: "};
    display->statusEffectText = {"[%n]"};
    display->lineSeparation = false;
    display->separation = ", ";
    // The hidden effect 1 leaves no trace, not even a doubled separator.
    EXPECT_EQ(display->GetText({0, 1, 2}), "Grants: [Poison], [Haste]");
    // With no visible effect left, the info text is dropped too.
    EXPECT_EQ(display->GetText({1}), "");
    // Line separation puts a line break where the separation text stood.
    display->lineSeparation = true;
    EXPECT_EQ(display->GetText({2, 0}), "Grants: [Haste]\n[Poison]");
}

}  // namespace
}  // namespace QarnFramework
