/*
 * Checks how a list of combatants becomes one text: the separator between names, the text for
 * nobody, and the short form that names just the first one present. The fixture starts the
 * framework and gives one display three distinct texts, so an expected string also shows which of
 * them was chosen. The tests then change the display's public fields and compare whole strings.
 */
#include "framework/gui/messages/combatant_names_display.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class CombatantNamesDisplayTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        display->noCombatantsText = PerLanguage("nobody");
        display->combatantText = PerLanguage("<%n>");
        display->firstTargetText = PerLanguage("%n and company");
    }

    static Ref<Combatant> Named(const std::string& name) {
        auto combatant = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false,
                                                    /*showConsole=*/false);
        combatant->SetRenameableName(name);
        return combatant;
    }

    Ref<CombatantNamesDisplay> display = Make<CombatantNamesDisplay>();
};

TEST_F(CombatantNamesDisplayTest, ListsReadAsWrittenForOneTwoAndManyNames) {
    auto ann = Named("Ann");
    auto bo = Named("Bo");
    auto cy = Named("Cy");
    // An empty entry in a longer list is skipped along with its separator, so {ann, {}, bo, cy}
    // gives three names and two commas. The text for nobody answers an empty list or a single
    // empty entry, while two empty entries give an empty string.
    const struct {
        List<Ref<Combatant>> combatants;
        std::string expected;
    } cases[] = {
        {{}, "nobody"},
        {{ann}, "<Ann>"},
        {{Ref<Combatant>()}, "nobody"},
        {{ann, bo}, "<Ann>, <Bo>"},
        {{ann, {}, bo, cy}, "<Ann>, <Bo>, <Cy>"},
        {{{}, {}}, ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(display->GetNames(test.combatants), test.expected) << test.combatants.Count();
    }
    display->separation = " & ";
    EXPECT_EQ(display->GetNames({ann, bo}), "<Ann> & <Bo>");
    // The separation is still " & " here, so this also shows that line breaks take precedence over
    // it.
    display->lineSeparation = true;
    EXPECT_EQ(display->GetNames({ann, bo, cy}), "<Ann>\n<Bo>\n<Cy>");
}

// Unlike the full list, this mode answers two empty entries with "nobody".
TEST_F(CombatantNamesDisplayTest, OnlyTheFirstNamesTheFirstCombatantPresent) {
    display->onlyFirst = true;
    auto bo = Named("Bo");
    EXPECT_EQ(display->GetNames({{}, bo, Named("Cy")}), "Bo and company");
    EXPECT_EQ(display->GetNames({{}, {}}), "nobody");
    EXPECT_EQ(display->GetName(bo), "Bo and company");
    display->onlyFirst = false;
    EXPECT_EQ(display->GetName(bo), "<Bo>");
    EXPECT_EQ(display->GetName({}), "nobody");
}

TEST_F(CombatantNamesDisplayTest, ClassAndTypeCodesComeBeforeTheCombatantsOwn) {
    auto ann = Named("Ann");
    EXPECT_EQ(display->GetText("%n/%cn/%tn", ann),
              "Ann/" + ann->Class()->Current()->GetName() + "/" + ann->GetTypeContent()->GetName());
}

}  // namespace
}  // namespace QarnFramework
