#pragma once

#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// A slot for an AI behaviour or ruleset. A blocked one keeps its content, but is not asked.
class AISlot : public Managed, public virtual ISaveData {
    QARN_DECLARE(AISlot);

public:
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    bool Equipped() const { return !content.IsNull(); }
    Ref<KnowledgeShortcut> Content() const { return content; }
    void SetContent(Ref<KnowledgeShortcut> value) { content = value; }

private:
    bool blocked = false;
    Ref<KnowledgeShortcut> content;
};

/// A slot for an AI behaviour.
class AIBehaviourSlot : public AISlot {
    QARN_DECLARE(AIBehaviourSlot);

public:
    Ref<AIBehaviourShortcut> AIBehaviour();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// A slot for an AI ruleset.
class AIRulesetSlot : public AISlot {
    QARN_DECLARE(AIRulesetSlot);

public:
    Ref<AIRulesetShortcut> AIRuleset();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// Fills or empties an AI slot.
class AISlotSetting : public BaseData {
    QARN_DECLARE(AISlotSetting);

public:
    bool unequip = false;
    bool collect = false;  ///< What the slot held goes to the inventory.
    bool fromCollection = false;

    virtual void Use(Ref<Combatant> user, int slotIndex, bool notify) = 0;
    virtual std::string GetInfoText() = 0;
};

/// Fills or empties a behaviour slot.
class AIBehaviourSlotSetting : public AISlotSetting {
    QARN_DECLARE(AIBehaviourSlotSetting);

public:
    int aiBehaviourID = 0;

    void Use(Ref<Combatant> user, int slotIndex, bool notify) override;
    std::string GetInfoText() override;
};

/// Fills or empties a ruleset slot.
class AIRulesetSlotSetting : public AISlotSetting {
    QARN_DECLARE(AIRulesetSlotSetting);

public:
    int aiRulesetID = 0;

    void Use(Ref<Combatant> user, int slotIndex, bool notify) override;
    std::string GetInfoText() override;
};

}  // namespace QarnFramework
