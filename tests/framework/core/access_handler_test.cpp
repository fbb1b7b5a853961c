/*
 * Checks that status and inventory changes pass through the access handler held in the game
 * settings, and how the default handler answers. The first test installs a handler whose combatant
 * and inventory parts write each watched call to one shared log, then changes a status value and
 * an inventory and compares the log. Its settings are put in place before the framework starts,
 * and the log is emptied for each test. The second test starts without that handler and checks
 * authority, adding items, and calls with missing targets.
 */
#include "framework/core/access/access_handler.h"

#include "framework/combatants/status/status_value.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Shared by both watching handlers, so one list keeps the order of calls across status and
// inventory. It outlives a single test, which is why the fixture resets it.
List<std::string> seen;

}  // namespace

/// Watches the status values and lets the changes through.
class WatchingCombatantAccess : public CombatantAccessHandler {
    QARN_DECLARE(WatchingCombatantAccess);

public:
    void AddStatusValue(Ref<Combatant> user, int valueID, int addValue, bool isCritical, bool checkDeath,
                        bool checkLevelUp, bool ignoreBarrier, bool showFlyingText, bool showConsole,
                        Ref<StatusValueChangeSource> source) override {
        // Logged before forwarding, so this entry comes ahead of anything the base call may log in
        // turn. The number is the change asked for, not the resulting value.
        seen.Add("status " + ToString(valueID) + " by " + ToString(addValue));
        CombatantAccessHandler::AddStatusValue(user, valueID, addValue, isCritical, checkDeath, checkLevelUp,
                                               ignoreBarrier, showFlyingText, showConsole, source);
    }
    void SetBaseStatusValue(Ref<Combatant> user, int valueID, int newValue) override {
        // Records the call without forwarding it to the base class, so the test judges it by the
        // log alone.
        seen.Add("base " + ToString(valueID) + " to " + ToString(newValue));
    }
};

QARN_CLASS(WatchingCombatantAccess, CombatantAccessHandler) {}

/// Watches the inventories and lets additions through.
class WatchingInventoryAccess : public InventoryAccessHandler {
    QARN_DECLARE(WatchingInventoryAccess);

public:
    bool Add(Ref<Inventory> inventory, Ref<IShortcut> item, bool showNotification, bool showConsole,
             bool markNewContent) override {
        seen.Add("inventory add");
        // The base result is returned unchanged, since the caller's success check depends on it.
        return InventoryAccessHandler::Add(inventory, item, showNotification, showConsole, markNewContent);
    }
};

QARN_CLASS(WatchingInventoryAccess, InventoryAccessHandler) {}

/// An access handler of a game's own, named in its settings.
class WatchingAccessHandler : public AccessHandler {
    QARN_DECLARE(WatchingAccessHandler);

public:
    // Returns the same held instance on each call. Group access is not overridden and stays with
    // the base class.
    Ref<CombatantAccessHandler> Combatant() override { return combatants; }
    Ref<InventoryAccessHandler> Inventory() override { return inventories; }

private:
    Ref<CombatantAccessHandler> combatants = Make<WatchingCombatantAccess>();
    Ref<InventoryAccessHandler> inventories = Make<WatchingInventoryAccess>();
};

QARN_CLASS(WatchingAccessHandler, AccessHandler) {
    QARN_HOLDS(combatants, inventories);
}

namespace {

class AccessHandlerTest : public FrameworkTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this runs before every test body.
    AccessHandlerTest() { seen = {}; }
};

TEST_F(AccessHandlerTest, TheHandlerNamedInTheProjectSeesStatusAndInventoryChanges) {
    auto settings = Make<QarnFramework::GameSettings>();
    settings->accessHandler = Make<WatchingAccessHandler>();
    SetData(SettingsKind::GameSettings, settings);
    Start();
    // Comparing class info addresses demands this exact class. A mismatch ends the test here, as
    // the log checks below would mean nothing with another handler.
    ASSERT_EQ(&Qarn::Access()->GetClassInfo(), &WatchingAccessHandler::classInfo);

    auto value = Make<StatusValue>(0, Qarn::StatusValues()->Get(0), nullptr);
    value->SetBaseValueAccess(7);
    value->AddValueAccess(5, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                          /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, nullptr);

    auto inventory = Make<Inventory>(Ref<Combatant>());
    EXPECT_TRUE(inventory->AddAccess(Make<ItemShortcut>(0, 3), /*showNotification=*/false, /*showConsole=*/false,
                                     /*markNewContent=*/false));
    // The 1 in the probing shortcut does not limit the count: 3 were added, and 3 are reported.
    EXPECT_EQ(inventory->GetCount(Make<ItemShortcut>(0, 1)), 3);

    // Comparing the whole list also fails on a missing, extra or reordered call.
    EXPECT_EQ(seen, List<std::string>({"base 0 to 7", "status 0 by 5", "inventory add"}));
}

TEST_F(AccessHandlerTest, TheDefaultHandlerHasEveryAuthorityAndLetsChangesThrough) {
    Start();
    const auto combatants = Qarn::Access()->Combatant();
    // Authority is expected to remain true even after false is passed here.
    combatants->SetHasStatusAuthority(false);
    EXPECT_TRUE(combatants->HasStatusAuthority() && combatants->HasBattleAIAuthority() &&
                combatants->HasMoveAIAuthority() && combatants->HasSpawnCreationAuthority());

    auto inventory = Make<Inventory>(Ref<Combatant>());
    inventory->AddAccess(Make<ItemShortcut>(0, 2), false, false, false);
    EXPECT_EQ(inventory->GetCount(Make<ItemShortcut>(0, 1)), 2);

    // Out of the combatant list there is nothing to make, and a missing target changes nothing.
    EXPECT_FALSE(combatants->CreateInstance(99, nullptr, false, false));
    EXPECT_FALSE(combatants->LearnAbility(nullptr, /*isGroupAbility=*/true, 0, 1, false, false));
    // Nothing is checked afterwards; the call only has to return normally with both arguments
    // null.
    Qarn::Access()->Group()->SetLockedLeader(nullptr, nullptr);
}

}  // namespace
}  // namespace QarnFramework
