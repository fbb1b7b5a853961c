#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Requirements {

/// One kind of condition on a combatant, which also knows the changes that can alter its outcome.
class BaseStatusRequirementType : public BaseTypeData {
    QARN_DECLARE(BaseStatusRequirementType);

public:
    std::string GetTypeNamespace() override { return "Requirements."; }

    virtual bool Check(Ref<Combatant> combatant) = 0;
    virtual bool CheckPreview(Ref<Combatant> combatant) { return Check(combatant); }
    /// Passes only on what the player's bestiary reveals.
    virtual bool CheckBestiary(Ref<Combatant> combatant) { return Check(combatant); }
    virtual void Register(Ref<Combatant> combatant, Ref<IStatusChanged> listener) { Listen(combatant, listener, true); }
    virtual void Unregister(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
        Listen(combatant, listener, false);
    }

protected:
    /// Adds the listener to the change events that can alter the outcome, or with `add` false takes it out again.
    virtual void Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) = 0;

    /// Older data held the chosen entry under one common key.
    static void UpgradeSelectionID(Ref<DataObject> data, int& id);

    template <class Signature, class Bound>
    static void Toggle(Callback<Signature>& event, const Bound& bound, bool add) {
        const Callback<Signature> entry(bound);
        if (add) {
            event += entry;
        } else {
            event -= entry;
        }
    }
};

/// A requirement type chosen by its full name. It starts as a status value requirement.
class StatusRequirementSelection : public BaseData {
    QARN_DECLARE(StatusRequirementSelection);

public:
    std::string type;
    Ref<BaseStatusRequirementType> settings;

    StatusRequirementSelection();

    void SetData(Ref<DataObject> data) override;
    void EditorAutoSetup(const std::string& fieldName) override;

protected:
    void OnConstructed() override;

private:
    void ReadNumberedType(Ref<DataObject> data, int number);
};

}  // namespace QarnFramework::Requirements
