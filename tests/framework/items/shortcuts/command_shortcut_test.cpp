/*
 * Checks the shortcuts that stand for battle commands instead of things owned: defending,
 * escaping, doing nothing, and the grid commands for moving, turning and examining. The plain
 * commands come from a member's own shortcuts and are told apart by kind alone, while moving and
 * turning also compare what they carry. Both groups go through a save and ShortcutHelper::Load,
 * and both are refused outside a battle.
 */
#include "framework/items/shortcuts/command_shortcut.h"

#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/slots/slots_test.h"

namespace QarnFramework {
namespace {

using CommandShortcutTest = SlotsTest;

TEST_F(CommandShortcutTest, CommandsBelongToBattleAndSaveOnlyTheirKind) {
    StartSlots();
    auto hero = Member();
    auto shortcuts = hero->Shortcuts();
    List<Ref<IShortcut>> commands = {shortcuts->DefendShortcut(), shortcuts->EscapeShortcut(),
                                     shortcuts->NoneShortcut()};
    // Parallel to the list of commands by index, as the loop relies on.
    List<std::string> names = {"Guard", "Flee", "Wait"};
    auto texts = Qarn::BattleTexts();
    // The texts are set after the commands were fetched, so a command has to look its name up when
    // asked instead of keeping it.
    texts->defendCommandText = {Make<LanguageContent>("Guard")};
    texts->escapeCommandText = {Make<LanguageContent>("Flee")};
    texts->noneCommandText = {Make<LanguageContent>("Wait")};
    for (int i = 0; i < commands.Count(); i++) {
        auto command = commands[i];
        EXPECT_EQ(command->GetName(), names[i]);
        EXPECT_TRUE(command->IsUseable(UseableIn::Battle));
        // A command for battle alone does not answer to Both, which asks for field and battle
        // together.
        EXPECT_FALSE(command->IsUseable(UseableIn::Both)) << names[i];
        EXPECT_FALSE(command->IsUseable(UseableIn::Field)) << names[i];
        EXPECT_EQ(command->Quantity(), 0);
        // Without a cell to look at, the one possible target of a command is its user.
        EXPECT_EQ(command->GetPossibleTargets(hero, std::nullopt), List<Ref<Combatant>>{hero});
        EXPECT_FALSE(command->CanUse(hero, /*checkTime=*/false, /*checkUseCosts=*/false)) << "outside a battle";
        List<Ref<Combatant>> self = {hero};
        EXPECT_FALSE(command->Use(hero, self, /*useAction=*/false));

        auto saved = command->SaveGame();
        // The kind is the one string saved, and it is enough for the helper to give back an equal
        // command without knowing the combatant.
        EXPECT_EQ(saved->Keys(DataKind::String), List<std::string>{"_type"});
        auto loaded = ShortcutHelper::Load(saved);
        ASSERT_TRUE(loaded) << names[i];
        EXPECT_TRUE(loaded->IsEqual(command));
        EXPECT_TRUE(command->GetCopy(5)->IsEqual(command));
        // Compares all nine pairs, so two commands that were equal by mistake would show up in
        // either order.
        for (int j = 0; j < commands.Count(); j++) {
            EXPECT_EQ(command->IsEqual(commands[j]), i == j) << names[i] << " and " << names[j];
        }
        EXPECT_EQ(ShortcutHelper::GetRenewedShortcut(hero, command), command) << "a slot keeps the very command";
    }
}

TEST_F(CommandShortcutTest, GridCommandsAreEqualByWhatTheyKeep) {
    StartSlots();
    auto toward = Make<GridMoveSettings>();
    // A second settings object with the same move type: equality has to look at what the settings
    // say, not at which object holds them.
    auto alsoToward = Make<GridMoveSettings>();
    alsoToward->moveType = toward->moveType;
    auto away = Make<GridMoveSettings>();
    away->moveType = AIGridMove::FleeFromTarget;
    auto move = Make<GridMoveShortcut>(toward);
    EXPECT_TRUE(move->IsEqual(Make<GridMoveShortcut>(alsoToward)));
    EXPECT_FALSE(move->IsEqual(Make<GridMoveShortcut>(away)));
    EXPECT_FALSE(Make<GridOrientationShortcut>(true)->IsEqual(Make<GridOrientationShortcut>(false)));
    EXPECT_TRUE(Make<GridOrientationShortcut>(true)->IsEqual(Make<GridOrientationShortcut>(true)->GetCopy(1)));

    // The move has to save its settings along with its kind, or the loaded one would come back
    // with the default move and match the wrong shortcut.
    auto loadedMove = ShortcutHelper::Load(Make<GridMoveShortcut>(away)->SaveGame());
    ASSERT_TRUE(loadedMove);
    EXPECT_TRUE(loadedMove->IsEqual(Make<GridMoveShortcut>(away)));
    EXPECT_FALSE(loadedMove->IsEqual(move));
    auto loadedTurn = ShortcutHelper::Load(Make<GridOrientationShortcut>(true)->SaveGame());
    ASSERT_TRUE(loadedTurn);
    EXPECT_TRUE(loadedTurn->IsEqual(Make<GridOrientationShortcut>(true)));

    auto hero = Member();
    // The shortcuts have different classes, and a braced list needs one element type, hence the
    // casts to the common interface.
    for (Ref<IShortcut> command : {Ref<IShortcut>(move), Ref<IShortcut>(Make<GridOrientationShortcut>(false)),
                                   Ref<IShortcut>(hero->Shortcuts()->GridExamineShortcut())}) {
        EXPECT_FALSE(command->IsUseable(UseableIn::Both));
        EXPECT_FALSE(command->CanUse(hero, false, false)) << "outside a battle";
        // Unlike the plain commands, these offer no target, not even when the user is passed in
        // the list.
        EXPECT_TRUE(command->GetPossibleTargets(hero, List<Ref<Combatant>>{hero}).IsEmpty()) << "on no cell";
    }
}

}  // namespace
}  // namespace QarnFramework
