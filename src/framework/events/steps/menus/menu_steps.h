#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"
#include "framework/menu/fwd.h"

// Steps that open, close and test menu screens and the main menu, and change who uses the open menus and shops.

namespace QarnFramework::Events::Steps {

class CallMainMenuStep : public InstantStep {
    QARN_DECLARE(CallMainMenuStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "UI/Menu"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CloseMainMenuStep : public InstantStep {
    QARN_DECLARE(CloseMainMenuStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "UI/Menu"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Where one side of an inventory exchange comes from.
enum class CallMenuExchangeSource : int { User, Object, ItemBox };

/// Opens a menu screen, for a user that the event names or that the player selects first, as a screen of its own or
/// as an exchange between two inventories, and waits until it closes unless told not to.
class CallMenuScreenStep : public BaseEventStep {
    QARN_DECLARE(CallMenuScreenStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        if (selection == "inventoryObject" || selection == "inventoryObject2") {
            const auto source = selection == "inventoryObject" ? inventorySource : inventorySource2;
            return !isInventoryExchange || source != CallMenuExchangeSource::Object;
        }
        return selection == "userObject" && !setUser;
    }
    int screenID = 0;
    bool wait = true;
    bool isInventoryExchange = false;
    bool setUser = false;
    bool selectCombatant = false;
    bool canCancelSelection = true;
    bool ownSelection = false;
    int selectionID = 0;
    Ref<EventObjectSetting> userObject;
    CallMenuExchangeSource inventorySource = CallMenuExchangeSource::User;
    Ref<EventObjectSetting> inventoryObject;
    Ref<EventString> boxID;
    int sceneObjectID = 0;
    CallMenuExchangeSource inventorySource2 = CallMenuExchangeSource::Object;
    Ref<EventObjectSetting> inventoryObject2;
    Ref<EventString> boxID2;
    int sceneObjectID2 = 0;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "UI/Menu"); }

private:
    /// The first combatant of `userObject`, leaving out dead ones where the screen wants living users.
    Ref<Combatant> User(Ref<BaseEvent> event, Ref<MenuScreen> screen);
    void CombatantChosen(Ref<Combatant> chosen);
    void CallScreen(Ref<BaseEvent> event, Ref<MenuScreen> screen);
    Ref<IInventoryExchange> Inventory(Ref<BaseEvent> event, Ref<MenuScreen> screen, CallMenuExchangeSource source,
                                      Ref<EventObjectSetting> object, Ref<EventString> box, int sceneObject);

    Ref<BaseEvent> selectingEvent;
};

class ChangeMenuUserStep : public InstantStep {
    QARN_DECLARE(ChangeMenuUserStep);

public:
    bool changeMenuUser = true;
    bool changeShopUser = true;
    Ref<EventObjectSetting> userObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "UI/Menu"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CloseMenuScreenStep : public InstantStep {
    QARN_DECLARE(CloseMenuScreenStep);

public:
    bool all = false;
    int screenID = 0;
    /// Whether the screen first forgets what it would do on closing, and lets its event go on.
    bool clear = true;

    EventStepInfo Info() override { return InFamily(*this, "UI/Menu"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class IsMenuOpenStep : public ConditionStep {
    QARN_DECLARE(IsMenuOpenStep);

public:
    bool any = false;
    int screenID = 0;

    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "UI/Menu"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
