#pragma once

#include "engine/scene/component.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A volume on a combatant's model that knows who else is inside, and for how long.
class CombatantTriggerComponent : public Component {
    QARN_DECLARE(CombatantTriggerComponent);

public:
    List<std::string> tags;

    void OnFrame() override;
    void OnDisabled() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

    virtual Ref<Combatant> Owner() { return owner; }
    virtual void SetOwner(Ref<Combatant> value);
    virtual bool IsActive();
    virtual void AddCombatant(Ref<Combatant> combatant);
    virtual void RemoveCombatant(Ref<Combatant> combatant);
    virtual bool Contains(Ref<Combatant> combatant);
    /// -1 for a combatant that is not inside.
    virtual float GetTime(Ref<Combatant> combatant);
    /// A new list of the combatants inside, in the order they came in: the component keeps them with their times, so
    /// what a caller adds to or takes from the list changes nothing here.
    virtual List<Ref<Combatant>> InTrigger();
    virtual void GetInTrigger(List<Ref<Combatant>>& list);
    virtual void GetInTrigger(List<Ref<Combatant>>& list, float checkFor, float checkFor2, ValueCheckType check);
    virtual bool CheckTag(const std::string& tag);
    virtual bool CheckTags(const List<std::string>& wanted, Needed needed);

private:
    Ref<Combatant> owner;
    OrderedMap<Ref<Combatant>, float> combatants;  ///< The seconds that each has been inside, in order of entry.
};

/// Asks a combatant's trigger volumes who is inside.
class CombatantTriggerCheck : public BaseData {
    QARN_DECLARE(CombatantTriggerCheck);

public:
    bool checkTime = false;
    Ref<ValueCheck> check = MakeDefault();
    Needed needed = Needed::All;
    List<std::string> tags;

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant, Ref<CombatantTriggerComponent> trigger);
    /// Asks only the first of the user's triggers that fits.
    bool Check(Ref<Combatant> user, Ref<Combatant> combatant);
    void GetCombatants(Ref<Combatant> user, List<Ref<Combatant>>& list);

private:
    /// Without tags every trigger counts.
    bool FitsTags(Ref<CombatantTriggerComponent> trigger);
};

}  // namespace QarnFramework
