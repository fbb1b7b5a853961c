/*
 * Checks what a combatant's save holds and what loading it brings back. Tests either write a
 * combatant made through the registry with SaveGame, or fill a DataObject by hand in the shape of
 * an older save, and then build a second Combatant from that data to compare. The status's
 * development records are checked through their getters and through the keys they are saved under.
 * The fixture starts the framework and sees that the game has a combatant handler before a
 * combatant is made.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class CombatantSaveTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        // A handler that Start already set is kept; replacing it would drop whatever is registered
        // there.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
    }

    static Ref<Combatant> Create(Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    }
};

TEST_F(CombatantSaveTest, NamesTheGUIDAndTheTemporaryMarkSurviveASave) {
    const auto hero = Create(Make<Group>());
    hero->SetRenameableName("Ayla");
    hero->SetRenameableDescription("Quick.");
    hero->SetNameCount("B");
    hero->SetIsTemporary(true);
    const auto saved = hero->SaveGame();

    // The copy gets a new group of its own, so what matches below can only have come through
    // `saved`.
    const auto loaded = Make<Combatant>(saved, /*loadPosition=*/false, Make<Group>());
    EXPECT_EQ(loaded->GUID(), hero->GUID());
    EXPECT_EQ(loaded->RenameableName(), "Ayla");
    EXPECT_EQ(loaded->RenameableDescription(), "Quick.");
    EXPECT_EQ(loaded->NameCount(), "B");
    // The name and its count are joined with a space: "Ayla" and "B" give "Ayla B".
    EXPECT_EQ(loaded->GetName(), "Ayla B");
    EXPECT_TRUE(loaded->IsTemporary());
    EXPECT_EQ(loaded->RealID(), 0);
}

TEST_F(CombatantSaveTest, ASavedGUIDIsKeptAndAMissingOneIsMadeAnew) {
    const auto hero = Create(Make<Group>());
    const auto saved = hero->SaveGame();
    EXPECT_EQ(Make<Combatant>(saved, /*loadPosition=*/false, Make<Group>())->GUID(), hero->GUID());

    saved->Remove<std::string>("guid");
    const auto first = Make<Combatant>(saved, /*loadPosition=*/false, Make<Group>());
    // Both loads read the same data object, so a load that wrote its new GUID back into the data
    // would make the second equal the first.
    const auto second = Make<Combatant>(saved, /*loadPosition=*/false, Make<Group>());
    // A new GUID can't be known beforehand, so only its length is compared with one made the usual
    // way.
    EXPECT_EQ(first->GUID().size(), hero->GUID().size());
    EXPECT_NE(first->GUID(), hero->GUID());
    EXPECT_NE(first->GUID(), second->GUID());
}

TEST_F(CombatantSaveTest, AClassGainsADevelopmentLevelOnceAndKeepsTheOrderOfItsClassesAndLevels) {
    const auto status = Create(Make<Group>())->Status();
    // With no class development set, the save leaves the whole part out instead of writing an
    // empty one.
    ASSERT_FALSE(status->SaveGame()->GetFile("classDevSV"));

    // The arguments are class, level, a single number and the array. Class 2 is set between two
    // levels of class 0, so the second call for class 0 has to find its existing entry.
    status->SetClassDevelopmentAtLevel(0, 1, 0, {1});
    status->SetClassDevelopmentAtLevel(2, 4, 0, {7});
    status->SetClassDevelopmentAtLevel(0, 9, 40, {3});
    status->SetClassDevelopmentAtLevel(0, 9, 60, {8});  // the level is there already and keeps its values

    int value = 0;
    EXPECT_TRUE(status->GetClassDevelopmentAtLevel(value, 0, 9, 0));
    EXPECT_EQ(value, 3);
    // Index -1 reads the single number, 40 from the first call for level 9 and not 60 from the
    // second; indexes from 0 read the array.
    EXPECT_TRUE(status->GetClassDevelopmentAtLevel(value, 0, 9, -1));
    EXPECT_EQ(value, 40);
    EXPECT_TRUE(status->GetClassDevelopmentAtLevel(value, 2, 4, 0));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(status->GetClassDevelopmentAtLevel(value, 1, 9, 0));

    const auto classes = status->SaveGame()->GetFile("classDevSV");
    EXPECT_EQ(classes->Keys(DataKind::Object), (List<std::string>{"0", "2"}));
    EXPECT_EQ(classes->GetFile("0")->Keys(DataKind::Object), (List<std::string>{"1", "9"}));
    EXPECT_EQ(classes->GetFile("2")->Keys(DataKind::Object), List<std::string>{"4"});
}

TEST_F(CombatantSaveTest, ADevelopmentRecordKeepsTheArrayItWasGivenAndALevelKeepsItsFirstArray) {
    const auto status = Create(Make<Group>())->Status();
    const auto base = Make<SharedList<int>>(List<int>{4, 5});
    const auto classArray = Make<SharedList<int>>(List<int>{6, 7});
    status->SetBaseDevelopmentAtLevel(7, 10, base);
    status->SetClassDevelopmentAtLevel(2, 3, 10, classArray);
    const auto later = Make<SharedList<int>>(List<int>{1, 1});
    status->SetBaseDevelopmentAtLevel(7, 20, later);
    status->SetClassDevelopmentAtLevel(2, 3, 20, later);

    // The lists are changed after they were handed over. The 9 and the 8 are read back below, so
    // the status shares the lists and doesn't copy them; the 100 shows up nowhere, as both places
    // were already filled.
    base->Items()[1] = 9;
    classArray->Items()[0] = 8;
    later->Items()[0] = 100;

    int value = 0;
    EXPECT_TRUE(status->GetBaseDevelopmentAtLevel(value, 7, 1));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(status->GetBaseDevelopmentAtLevel(value, 7, 0));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(status->GetClassDevelopmentAtLevel(value, 2, 3, 0));
    EXPECT_EQ(value, 8);
    // Cleared so that the 8 expected next can't be left over from the call before.
    value = 0;
    EXPECT_TRUE(status->GetClassDevelopmentBonus(value, 2, 3, 0));
    EXPECT_EQ(value, 8);
    const auto saved = status->SaveGame();
    List<int> written;
    ASSERT_TRUE(saved->GetFile("baseDevSV")->GetFile("7")->Get("statusValue", written));
    EXPECT_EQ(written, (List<int>{4, 9}));
}

TEST_F(CombatantSaveTest, EmptyNamesAreNotWritten) {
    const auto saved = Create(Make<Group>())->SaveGame();
    for (const char* key : {"newName", "newDescription", "nameCount"}) {
        EXPECT_FALSE(saved->Contains<std::string>(key)) << key;
    }
    // Shows that the same typed lookup does find a string that was written, so the misses above
    // mean something.
    EXPECT_TRUE(saved->Contains<std::string>("guid"));
}

TEST_F(CombatantSaveTest, TheLevelComesFromAnOlderFlatSaveOrFromTheStatusPart) {
    struct Case {
        // An empty optional leaves its key out of the data, which differs from writing a zero.
        std::optional<int> flat, inStatus;
        int expected;
    };
    // A level at the top gives 7, one inside the status part gives 5, and with neither the
    // combatant starts at level 1.
    for (auto [flat, inStatus, expected] :
         {Case{7, std::nullopt, 7}, Case{std::nullopt, 5, 5}, Case{std::nullopt, std::nullopt, 1}}) {
        auto data = Make<DataObject>();
        data->Set("realID", 0);
        if (flat) {
            data->Set("currentLevel", *flat);
        }
        if (inStatus) {
            auto status = Make<DataObject>();
            status->Set("currentLevel", *inStatus);
            data->Set("status", status);
        }
        const auto loaded = Make<Combatant>(data, /*loadPosition=*/false, Make<Group>());
        EXPECT_EQ(loaded->Status()->Level(), expected);
    }
}

TEST_F(CombatantSaveTest, AnOlderFlatSaveGivesTheDeathStateFromTheTop) {
    struct Case {
        std::optional<bool> isDead;
        std::optional<int> deathState;
        CombatantDeathState expected;
    };
    // isDead alone gives Dead, isDead false beside a deathState of 2 gives Alive, and without
    // isDead the number is used, 1 giving Dying.
    for (auto [isDead, deathState, expected] :
         {Case{true, std::nullopt, CombatantDeathState::Dead}, Case{false, 2, CombatantDeathState::Alive},
          Case{std::nullopt, 1, CombatantDeathState::Dying}}) {
        auto data = Make<DataObject>();
        data->Set("realID", 0);
        if (isDead) {
            data->Set("isDead", *isDead);
        }
        if (deathState) {
            data->Set("deathState", *deathState);
        }
        const auto loaded = Make<Combatant>(data, /*loadPosition=*/false, Make<Group>());
        EXPECT_EQ(loaded->Status()->DeathState(), expected);
    }
}

}  // namespace
}  // namespace QarnFramework
