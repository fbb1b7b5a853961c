/*
 * Builds the text of research trace lines. Write puts item, tree and owner in front of what
 * happened and passes the line to PlayTrace, while Tests only returns a string listing the outcome
 * of each condition, for a caller to use.
 */
#include "framework/journal/research/research_trace.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {
namespace {

/// "Status: DeathRequirementType", "Requirements", "Template 2".
std::string RequirementKind(const StatusRequirement& requirement) {
    std::string kind = EnumName(requirement.requirementType);
    if (requirement.requirementType == StatusRequirementType::Status) {
        // A missing status or an empty type reads "none". Otherwise only the part after the last
        // dot is kept: "QarnFramework.DeathRequirementType" gives "DeathRequirementType". Without
        // a dot, rfind returns npos, npos + 1 wraps to 0, and the whole name stays.
        const std::string type = requirement.status ? requirement.status->type : "";
        kind += ": " + (type.empty() ? std::string("none") : type.substr(type.rfind('.') + 1));
    } else if (requirement.requirementType == StatusRequirementType::Template) {
        kind += " " + ToString(requirement.templateID);
    }
    return kind;
}

std::string HoldsOrFails(bool holds) {
    return holds ? "holds" : "fails";
}

}  // namespace

void ResearchTrace::Write(const std::string& item, const std::string& tree, const Ref<Combatant>& owner,
                          const std::string& what) {
    PlayTrace::Write("research \"" + item + "\" of \"" + tree + "\" for " +
                     (owner ? "\"" + owner->GetName() + "\"" : std::string("nobody")) + ": " + what);
}

std::string ResearchTrace::Tests(ResearchItemSetting& setting, const Ref<Combatant>& owner) {
    // Lives until the function returns, so it spans every check below, including the cost check in
    // the return statement.
    const EngineWrapper::KeptDraws kept;
    if (!owner) {
        return "no combatant researches it";
    }
    std::string tests;
    const auto requirements = setting.learnRequirements;
    if (requirements) {
        // Each requirement is checked on its own as well as in the combined check below, so single
        // failures show even when the combination holds. Empty entries are skipped but still
        // counted, so the printed index is the position in the list.
        for (int index = 0; index < requirements->req.Count(); ++index) {
            const auto requirement = requirements->req[index];
            if (requirement) {
                tests += "requirement[" + ToString(index) + "] (" + RequirementKind(*requirement) + ") " +
                         HoldsOrFails(requirement->CheckRequirement(owner)) + "; ";
            }
        }
        tests += "the requirements (" + EnumName(requirements->needed) + ") " +
                 HoldsOrFails(requirements->CheckStatus(owner)) + "; the variable condition " +
                 HoldsOrFails(requirements->CheckVariables(owner, {})) + "; ";
    }
    // Costs are reported even when the setting has no requirements object.
    return tests + "the costs are " + (setting.CheckCosts(owner) ? "met" : "not met");
}

}  // namespace QarnFramework
