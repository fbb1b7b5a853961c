/*
 * Declares a requirement tree for one combatant and the named templates that such trees can share.
 * A requirement's type selects which of its other fields count, and nesting comes from its own
 * list or from a template's. Tests and subscriptions are made on the root and reach the leaves by
 * themselves.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

// Records hold the choice as a number, so existing values must keep theirs when another is added.
enum class StatusRequirementType : int { Status = 0, Requirements = 1, Template = 2 };

/// A condition on one combatant: a single requirement, a nested list or a template.
class StatusRequirement : public BaseData {
    QARN_DECLARE(StatusRequirement);

public:
    StatusRequirementType requirementType = StatusRequirementType::Status;
    // Counts only with the Status type. It starts null, and a requirement without it fails the
    // test.
    Ref<Requirements::StatusRequirementSelection> status;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req;
    int templateID = 0;

    // Also accepts records from before `requirementType` existed.
    void SetData(Ref<DataObject> data) override;

    /// An empty list passes, whatever is `needed`.
    static bool Check(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list, Needed needed);
    // Applies the same list rules, but asks each status condition for its preview result.
    static bool CheckPreview(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list, Needed needed);
    // Asks each status condition for its bestiary result, which depends on what has been revealed
    // of the combatant.
    static bool CheckBestiary(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list, Needed needed);

    bool CheckRequirement(Ref<Combatant> combatant);
    bool CheckRequirementPreview(Ref<Combatant> combatant);
    bool CheckRequirementBestiary(Ref<Combatant> combatant);
    void RegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
    // Must be given the same combatant and listener as RegisterStatusChanges.
    void UnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
    std::string GetInfoText() { return {}; }

private:
    void ReadSingleRequirement(Ref<DataObject> data);
};

/// A named list of status requirements that others refer to.
class StatusRequirementTemplate : public BaseIndexData {
    QARN_DECLARE(StatusRequirementTemplate);

public:
    std::string name;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req;

    StatusRequirementTemplate() = default;
    explicit StatusRequirementTemplate(const std::string& name) : name(name) {}

    bool CheckRequirement(Ref<Combatant> combatant);
    bool CheckRequirementPreview(Ref<Combatant> combatant);
    bool CheckRequirementBestiary(Ref<Combatant> combatant);
    void RegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
    void UnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
};

}  // namespace QarnFramework
