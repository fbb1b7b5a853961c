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
    virtual void Register(Ref<Combatant> combatant, Ref<IStatusChanged> listener) = 0;
    virtual void Unregister(Ref<Combatant> combatant, Ref<IStatusChanged> listener) = 0;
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
};

}  // namespace QarnFramework::Requirements
