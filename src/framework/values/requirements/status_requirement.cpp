/*
 * Tests requirement trees on a combatant and subscribes listeners along the same trees. The public
 * checks differ only in the Values they pass to TestList and TestEntry, which call each other
 * through nested lists and templates until they reach a status condition. ListenList and
 * ListenEntry mirror that walk for registering and unregistering. Both walks enter templates
 * through EnterTemplate and share its depth counter and failure flag, which keep a template that
 * refers to itself from recursing forever.
 */
#include "framework/values/requirements/status_requirement.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/value_templates.h"

namespace QarnFramework {

QARN_CLASS(StatusRequirement, BaseData) {
    QARN_STORED(requirementType, status, needed, req);
    QARN_STORED_WITH(templateID, Id(QarnDataType::StatusRequirementTemplate));
    QARN_MEANS(requirementType,
               "What the requirement is: one status condition in `status`, a nested list of requirements in `req`, or "
               "the template `templateID`.");
    QARN_MEANS(
        status,
        "With the Status `requirementType`, the condition tested: a status value, effect, level, class and the like.");
    QARN_MEANS(needed,
               "With the Requirements `requirementType`, whether one of `req` or all of them must be met; an empty "
               "list is met.");
    QARN_MEANS(req, "With the Requirements `requirementType`, the nested requirements.");
    QARN_MEANS(templateID,
               "With the Template `requirementType`, the status requirement template whose requirements are tested.");
}

QARN_CLASS(StatusRequirementTemplate, BaseIndexData) {
    QARN_STORED(name, needed, req);
    QARN_MEANS(name, "Names the template in the project's lists; the player never sees it.");
    QARN_MEANS(needed, "Whether one of `req` or all of them must be met; an empty list is met.");
    QARN_MEANS(req, "The status requirements that a requirement naming this template tests on its combatant.");
}

namespace {

// A template that names itself, directly or through others, would recurse without end: templates go no deeper than
// the setting `templateDepth`, which no designed nesting comes near.
int templateDepth = 0;
/// A template went too deep in the test under way: every template after it in the test fails at once, without another
/// error, so that a template that names itself in two places costs what one that names itself once does, rather than
/// the square of its cost at each level.
bool tooDeep = false;

// Counts one level of template for as long as it is in scope, so that an early return still gives
// the level back. It cannot be copied, since a copy would lower the count a second time without
// having raised it.
class TemplateDepth {
public:
    TemplateDepth() { ++templateDepth; }
    ~TemplateDepth() { --templateDepth; }
    TemplateDepth(const TemplateDepth&) = delete;
    TemplateDepth& operator=(const TemplateDepth&) = delete;
};

/// The template to use, or none (with an error) when templates are nested too deep.
Ref<StatusRequirementTemplate> EnterTemplate(int templateID) {
    // At depth 0 a new outermost template begins, so a failure left by an earlier walk is
    // forgotten here. Deeper down the flag stays set until the walk has unwound.
    tooDeep = tooDeep && templateDepth > 0;
    if (tooDeep) {
        return {};
    }
    auto entry = Qarn::StatusRequirementTemplates()->Get(templateID);
    // With a limit of 3, a template that names itself is entered at depths 0, 1 and 2, and the
    // next attempt, at depth 3, logs the error and returns none. Further attempts while the walk
    // unwinds through depths 2 and 1 stop at the flag above, without another log line.
    if (const int deepest = Engine::DepthInForce(Engine::Depth::Template); templateDepth >= deepest) {
        tooDeep = true;
        LogError("Status requirement template " + ToString(templateID) + " (" + (entry ? entry->name : "") +
                 ") is nested more than " + ToString(deepest) + " deep (templateDepth); it refers to itself.");
        return {};
    }
    return entry;
}

// Which numbers a walk tests. It is passed down unchanged, so nested lists and templates are
// judged by the same kind of value as the entry they hang from.
enum class Values { Current, Preview, Bestiary };

bool TestList(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list, Needed needed, Values values);

bool TestEntry(StatusRequirement& entry, Ref<Combatant> combatant, Values values) {
    switch (entry.requirementType) {
        case StatusRequirementType::Status:
            // A condition that was never chosen fails the test instead of passing unnoticed.
            if (entry.status.IsNull() || entry.status->settings.IsNull()) {
                return false;
            }
            switch (values) {
                case Values::Current:
                    return entry.status->settings->Check(combatant);
                case Values::Preview:
                    return entry.status->settings->CheckPreview(combatant);
                case Values::Bestiary:
                    return entry.status->settings->CheckBestiary(combatant);
            }
            return false;
        case StatusRequirementType::Requirements:
            return TestList(combatant, entry.req, entry.needed, values);
        case StatusRequirementType::Template: {
            auto used = EnterTemplate(entry.templateID);
            // A template that does not exist is treated like one nested too deep: the entry is not
            // met.
            if (used.IsNull()) {
                return false;
            }
            // Raised only after EnterTemplate has accepted the template and held while its list is
            // tested, so that templates inside the list see the higher depth.
            TemplateDepth depth;
            return TestList(combatant, used->req, used->needed, values);
        }
    }
    return false;
}

// Stops at the first entry that settles the answer: a pass when one is needed, a failure when all
// are. With the results fail, pass it returns true at the second entry for One and false at the
// first for All. Entries after that point are not tested.
bool TestList(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list, Needed needed, Values values) {
    for (auto entry : list) {
        const bool passes = TestEntry(*entry, combatant, values);
        if (passes && needed == Needed::One) {
            return true;
        }
        if (!passes && needed == Needed::All) {
            return false;
        }
    }
    // Reaching the end means that nothing settled it: for All every entry passed, for One none
    // did. An empty list is met in both cases.
    return list.IsEmpty() || needed == Needed::All;
}

void ListenList(const List<Ref<StatusRequirement>>& list, Ref<Combatant> combatant, Ref<IStatusChanged> listener,
                bool add);

// Follows the structure of TestEntry, but goes through every entry, since one that did not matter
// to the last result may decide the next. Unregistering finds its subscriptions by walking the
// tree again, so the tree and the templates it names must be the same as when registering.
void ListenEntry(StatusRequirement& entry, Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    switch (entry.requirementType) {
        case StatusRequirementType::Status:
            if (!entry.status.IsNull() && !entry.status->settings.IsNull()) {
                if (add) {
                    entry.status->settings->Register(combatant, listener);
                } else {
                    entry.status->settings->Unregister(combatant, listener);
                }
            }
            break;
        case StatusRequirementType::Requirements:
            ListenList(entry.req, combatant, listener, add);
            break;
        case StatusRequirementType::Template:
            // A missing or too deeply nested template adds no subscriptions; a test of the same
            // entry simply fails.
            if (auto used = EnterTemplate(entry.templateID)) {
                TemplateDepth depth;
                ListenList(used->req, combatant, listener, add);
            }
            break;
    }
}

void ListenList(const List<Ref<StatusRequirement>>& list, Ref<Combatant> combatant, Ref<IStatusChanged> listener,
                bool add) {
    for (auto entry : list) {
        ListenEntry(*entry, combatant, listener, add);
    }
}

}  // namespace

void StatusRequirement::SetData(Ref<DataObject> data) {
    // Must come first: the older form is recognised by what the record lacks, and the condition
    // read from it has to replace what the base read left in `status`.
    BaseData::SetData(data);
    // A `status` record is written only by today's form, which a hand may write without its `requirementType`: that
    // keeps the default, Status, as the record was read. The older form held the condition's own keys instead.
    if (!data->Contains<int>("requirementType") && !data->GetFile("status")) {
        ReadSingleRequirement(data);
    }
}

// Older data held one requirement and no form.
void StatusRequirement::ReadSingleRequirement(Ref<DataObject> data) {
    requirementType = StatusRequirementType::Status;
    status = Make<Requirements::StatusRequirementSelection>();
    // The same record is read a second time, now as the condition itself, because the older form
    // kept the condition's keys at this level.
    status->SetData(data);
}

bool StatusRequirement::Check(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list, Needed needed) {
    return TestList(combatant, list, needed, Values::Current);
}

bool StatusRequirement::CheckPreview(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list,
                                     Needed needed) {
    return TestList(combatant, list, needed, Values::Preview);
}

bool StatusRequirement::CheckBestiary(Ref<Combatant> combatant, const List<Ref<StatusRequirement>>& list,
                                      Needed needed) {
    return TestList(combatant, list, needed, Values::Bestiary);
}

// Tests this entry by itself, so `needed` and `req` count only when `requirementType` is
// Requirements.
bool StatusRequirement::CheckRequirement(Ref<Combatant> combatant) {
    return TestEntry(*this, combatant, Values::Current);
}

bool StatusRequirement::CheckRequirementPreview(Ref<Combatant> combatant) {
    return TestEntry(*this, combatant, Values::Preview);
}

bool StatusRequirement::CheckRequirementBestiary(Ref<Combatant> combatant) {
    return TestEntry(*this, combatant, Values::Bestiary);
}

void StatusRequirement::RegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    ListenEntry(*this, combatant, listener, true);
}

void StatusRequirement::UnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    ListenEntry(*this, combatant, listener, false);
}

// Tests the template's list directly, without entering the template by its id, so this outermost
// level does not add to the template depth.
bool StatusRequirementTemplate::CheckRequirement(Ref<Combatant> combatant) {
    return StatusRequirement::Check(combatant, req, needed);
}

bool StatusRequirementTemplate::CheckRequirementPreview(Ref<Combatant> combatant) {
    return StatusRequirement::CheckPreview(combatant, req, needed);
}

bool StatusRequirementTemplate::CheckRequirementBestiary(Ref<Combatant> combatant) {
    return StatusRequirement::CheckBestiary(combatant, req, needed);
}

void StatusRequirementTemplate::RegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    ListenList(req, combatant, listener, true);
}

void StatusRequirementTemplate::UnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    ListenList(req, combatant, listener, false);
}

}  // namespace QarnFramework
