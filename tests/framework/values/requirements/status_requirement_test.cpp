/*
 * Checks how status requirements are combined, nested, listened to and loaded from data. Leaves
 * with a known answer are wrapped by the small builders below and put in lists or templates, so
 * that the result of a check shows which path was taken. Templates are reached by their index in
 * the project's list, so tests that use them call Start() first and add their own behind the entry
 * at index 0. Expected errors are taken out of TestLog, which also clears them for the next
 * expectation. Listening is tested by firing a combatant's event and reading a counter.
 */
#include "framework/values/requirements/status_requirement.h"

#include "engine/storage/input_limits.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/values/requirements/base_status_requirement_type.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_changed.h"
#include "framework/values/value_templates.h"
#include "support/framework_test.h"
#include "support/limit_settings.h"

namespace QarnFramework::Requirements {

/// A requirement type whose answer the test decides, and which counts how often it was asked.
class FixedRequirementType : public BaseStatusRequirementType {
    QARN_DECLARE(FixedRequirementType);

public:
    bool answer = true;
    // Zero after a list check means that the list was settled before it reached this requirement.
    int asked = 0;

    bool Check(Ref<Combatant>) override {
        ++asked;
        return answer;
    }

protected:
    // The answer does not depend on the combatant, so there is no event to follow.
    void Listen(Ref<Combatant>, Ref<IStatusChanged>, bool) override {}
};

QARN_CLASS(FixedRequirementType, BaseStatusRequirementType) {
    // The tally `asked` is not registered here, as it belongs to one run of a test and not to the
    // settings.
    QARN_STORED(answer);
}

}  // namespace QarnFramework::Requirements

namespace {

using namespace QarnFramework;
using namespace QarnFramework::Requirements;

/// Counts the notices that reach it.
class NoticeCounter : public Managed, public virtual IStatusChanged {
    QARN_DECLARE(NoticeCounter);

public:
    int notices = 0;

    void OnStatusChanged(Ref<Combatant>) override { ++notices; }
};

QARN_CLASS(NoticeCounter, Managed) {}

// Leaves `requirementType` at its default, Status, which makes the check go to `status->settings`.
// The settings object is set directly, without going through the type name of the selection.
Ref<StatusRequirement> Single(Ref<BaseStatusRequirementType> type) {
    auto requirement = Make<StatusRequirement>();
    requirement->status = Make<StatusRequirementSelection>();
    requirement->status->settings = type;
    return requirement;
}

Ref<FixedRequirementType> Fixed(bool answer) {
    auto type = Make<FixedRequirementType>();
    type->answer = answer;
    return type;
}

// Holds just the index, which is looked up when the requirement is checked or registered. A
// template can therefore name itself, or one that is added to the list later.
Ref<StatusRequirement> UsingTemplate(int templateID) {
    auto requirement = Make<StatusRequirement>();
    requirement->requirementType = StatusRequirementType::Template;
    requirement->templateID = templateID;
    return requirement;
}

// The entries are shared, not copied, so a test can change a leaf after it has built the list.
Ref<StatusRequirement> Nested(Needed needed, List<Ref<StatusRequirement>> list) {
    auto requirement = Make<StatusRequirement>();
    requirement->requirementType = StatusRequirementType::Requirements;
    requirement->needed = needed;
    requirement->req = list;
    return requirement;
}

// Each test gets a new combatant that belongs to no group.
class StatusRequirementTest : public FrameworkTest {
protected:
    Ref<Combatant> combatant = Make<Combatant>();
};

TEST_F(StatusRequirementTest, ListsStopAsSoonAsTheOutcomeIsSettled) {
    // An empty list passes in both modes, even for One, where no entry is there to hold.
    EXPECT_TRUE(StatusRequirement::Check(combatant, {}, Needed::All));
    EXPECT_TRUE(StatusRequirement::Check(combatant, {}, Needed::One));

    struct Case {
        Needed needed;
        bool first, second;
        bool passes;
        int secondAsked;
    };
    // With All, a first answer of false settles the list, so the second is asked 0 times; a first
    // answer of true leaves it open and the second is asked once. With One it is the other way
    // round.
    for (auto [needed, first, second, passes, secondAsked] :
         {Case{Needed::All, false, true, false, 0}, Case{Needed::All, true, false, false, 1},
          Case{Needed::All, true, true, true, 1}, Case{Needed::One, true, false, true, 0},
          Case{Needed::One, false, true, true, 1}, Case{Needed::One, false, false, false, 1}}) {
        // Kept in a variable of its own because its tally is read after the check.
        auto later = Fixed(second);
        const bool result = StatusRequirement::Check(combatant, {Single(Fixed(first)), Single(later)}, needed);
        EXPECT_EQ(result, passes) << static_cast<int>(needed) << first << second;
        EXPECT_EQ(later->asked, secondAsked) << static_cast<int>(needed) << first << second;
    }
}

TEST_F(StatusRequirementTest, ADeathRequirementWhoseScopeNamesNoneFailsWhetherItAsksForDeathOrLife) {
    struct Case {
        MenuCombatantScope scope;
        bool isDead;
        bool passes;
    };
    // A number that no scope has, as damaged or foreign data could hold.
    const auto unnamed = static_cast<MenuCombatantScope>(99);
    // A combatant without a group has no member left alive.
    for (auto [scope, isDead, passes] :
         {Case{MenuCombatantScope::Group, true, true}, Case{MenuCombatantScope::Group, false, false},
          Case{unnamed, true, false}, Case{unnamed, false, false}}) {
        // Group answers true for death and false for life, so the two questions are opposites
        // there. The unnamed scope must fail both, which a plain negation of the other answer
        // would not give.
        auto type = Make<DeathRequirementType>();
        type->deadScope = scope;
        type->isDead = isDead;
        EXPECT_EQ(type->Check(combatant), passes) << static_cast<int>(scope) << " " << isDead;
    }
}

TEST_F(StatusRequirementTest, TemplatesAndNestedListsAreTestedRecursively) {
    Start();
    auto templates = Qarn::StatusRequirementTemplates();
    auto shared = Make<StatusRequirementTemplate>("Shared");
    shared->needed = Needed::One;
    // The first entry fails, so with One the template passes through its nested list alone. A true
    // result thus proves that the check went from template to list to leaf.
    shared->req = {Single(Fixed(false)), Nested(Needed::All, {Single(Fixed(true))})};
    // The list already holds the empty template at index 0, so this one gets index 1.
    templates->data.Add(shared);

    EXPECT_TRUE(StatusRequirement::Check(combatant, {UsingTemplate(1)}, Needed::All));
    EXPECT_TRUE(UsingTemplate(0)->CheckRequirement(combatant)) << "the empty template passes";
    // The list has two entries here, so index 7 falls back to entry 0, which has no requirements
    // and passes.
    EXPECT_TRUE(UsingTemplate(7)->CheckRequirement(combatant)) << "out of range gives template 0";
    // Now both ways through the template fail. The change takes effect at the next check because
    // the template still holds the same nested objects, and the preview check has to reach them by
    // the same path.
    shared->req[1]->req[0]->status->settings = Fixed(false);
    EXPECT_FALSE(Nested(Needed::All, {UsingTemplate(1)})->CheckRequirementPreview(combatant));
}

TEST_F(StatusRequirementTest, ATemplateThatNamesItselfFailsWithAnError) {
    Start();
    auto loop = Make<StatusRequirementTemplate>("Loop");
    // Index 1 is the place this template gets when it is added below, so it requires itself.
    loop->req = {UsingTemplate(1)};
    Qarn::StatusRequirementTemplates()->data.Add(loop);

    // The check has to end at the depth limit and count as failed; without a limit it would
    // recurse until the stack ran out.
    EXPECT_FALSE(UsingTemplate(1)->CheckRequirement(combatant));
    EXPECT_TRUE(TestLog::TakeError("(Loop)"));
    // Registering walks the templates just as a check does, so it needs the same stop and reports
    // it with the same error.
    UsingTemplate(1)->RegisterStatusChanges(combatant, Make<NoticeCounter>());
    EXPECT_TRUE(TestLog::TakeError("(Loop)"));
}

// A template that names itself in two places, one of which is needed, went down both at each of its 64 levels: 2^64
// tests, each with an error, and as many listeners. The first that goes too deep fails the rest at once; at 12 levels
// the test told 2^12 errors before.
TEST_F(StatusRequirementTest, ATemplateThatNamesItselfTwiceFailsOnceWithAnError) {
    Start();
    const Engine::InputLimits before = Engine::Limits();
    // Limits() gives access to one shared object, so the old values are kept above and put back at
    // the end of the test.
    Engine::Limits().templateDepth = 12;
    auto twice = Make<StatusRequirementTemplate>("Twice");
    // With One, a failed first entry normally sends the check on to the second. That is what would
    // double the work at each level if going too deep were treated as a plain failure.
    twice->needed = Needed::One;
    twice->req = {UsingTemplate(1), UsingTemplate(1)};
    Qarn::StatusRequirementTemplates()->data.Add(twice);
    // The second round shows that the failure of the first does not linger: the check starts anew,
    // fails again and tells its one error again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(UsingTemplate(1)->CheckRequirement(combatant));
        EXPECT_EQ(TestLog::TakeErrors().Count(), 1);
    }
    UsingTemplate(1)->RegisterStatusChanges(combatant, Make<NoticeCounter>());
    // Registration has no answer that could end it early, so one error shows that it too gives up
    // as a whole and does not walk the second entry down to the limit.
    EXPECT_EQ(TestLog::TakeErrors().Count(), 1);
    // A test after it goes as deep as before.
    auto pass = Make<StatusRequirementTemplate>("Pass");
    // This template gets index 2, behind the one that names itself.
    pass->req = {Single(Fixed(true))};
    Qarn::StatusRequirementTemplates()->data.Add(pass);
    EXPECT_TRUE(UsingTemplate(2)->CheckRequirement(combatant));
    // Without this, later tests in the same process would run with a depth of 12.
    Engine::Limits() = before;
}

// Templates that name one another go as deep as the setting `templateDepth`, held within the stack; the one past it
// fails with an error that names the limit.
TEST_F(StatusRequirementTest, TemplatesNestAsDeepAsTheSettingAllowsAndNoDeeper) {
    Start();
    // The default depth, which the second value of the loop below sets explicitly.
    EXPECT_EQ(Engine::Limits().templateDepth, 64);
    auto templates = Qarn::StatusRequirementTemplates();
    // Template k names template k + 1, and the last passes.
    const auto chain = [&](int length) {
        // Clears what the last chain left but keeps entry 0, so that the new links start at index
        // 1. For a length of 3, template 1 names 2, 2 names 3, and 3 is the last.
        templates->data.RemoveRange(1, templates->data.Count() - 1);
        for (int k = 1; k < length; ++k) {
            auto link = Make<StatusRequirementTemplate>("Link " + ToString(k));
            link->req = {UsingTemplate(k + 1)};
            templates->data.Add(link);
        }
        auto last = Make<StatusRequirementTemplate>("Last");
        last->req = {Single(Fixed(true))};
        templates->data.Add(last);
    };
    // The values cover a small depth, the default, the greatest one allowed, and one far above it
    // that has to be held down to the greatest.
    ForEachSetting(&Engine::InputLimits::templateDepth,
                   {3, 64, Engine::kMostTemplateDepth, Engine::kMostTemplateDepth * 1000}, [&](int setting) {
                       // The depth that really applies, since a setting above the maximum counts
                       // as the maximum.
                       const int depth = std::min(setting, Engine::kMostTemplateDepth);
                       chain(depth);
                       EXPECT_TRUE(UsingTemplate(1)->CheckRequirement(combatant));
                       // One link more than allowed. With a setting of 3 the last template has
                       // index 4, and the error names template 4 and the limit of 3. Its leaf
                       // would pass, so the failure can come from the depth alone.
                       chain(depth + 1);
                       EXPECT_FALSE(UsingTemplate(1)->CheckRequirement(combatant));
                       EXPECT_TRUE(TestLog::TakeError("Status requirement template " + ToString(depth + 1) +
                                                      " (Last) is nested more "
                                                      "than " +
                                                      ToString(depth) + " deep (templateDepth)"));
                   });
}

TEST_F(StatusRequirementTest, ANestedTemplateHearsOfAChangeUntilItUnregisters) {
    Start();
    auto leader = Make<StatusRequirementTemplate>("Leader");
    // The requirement that listens lies below a list, a template and another list, so registering
    // has to pass through each of these layers to reach it.
    leader->req = {Nested(Needed::One, {Single(Make<GroupLeaderRequirementType>())})};
    Qarn::StatusRequirementTemplates()->data.Add(leader);
    auto requirement = Nested(Needed::All, {UsingTemplate(1)});
    auto counter = Make<NoticeCounter>();

    requirement->RegisterStatusChanges(combatant, counter);
    // Fires the event by hand; the group itself does not change.
    combatant->GroupChanged()(combatant);
    // Exactly one notice: the layers in between must not add listeners of their own for the same
    // event.
    EXPECT_EQ(counter->notices, 1);
    requirement->UnregisterStatusChanges(combatant, counter);
    combatant->GroupChanged()(combatant);
    // The count stays at 1, so unregistering took the same path down and removed the listener.
    EXPECT_EQ(counter->notices, 1);
}

TEST_F(StatusRequirementTest, OlderDataReadsAsASingleRequirementOfTheNumberedType) {
    struct Case {
        int number;
        std::string type;
    };
    // The number under `statusNeeded` picks the class: 7 gives the death requirement, 11 the group
    // leader and 0 the status value.
    for (auto [number, type] : {Case{7, "QarnFramework.Requirements.DeathRequirementType"},
                                Case{11, "QarnFramework.Requirements.GroupLeaderRequirementType"},
                                Case{0, "QarnFramework.Requirements.StatusValueRequirementType"}}) {
        auto data = Make<DataObject>();
        data->Set("statusNeeded", number);
        auto requirement = Make<StatusRequirement>();
        requirement->SetData(data);
        EXPECT_EQ(requirement->requirementType, StatusRequirementType::Status);
        EXPECT_EQ(requirement->status->type, type) << number;
        // The name and the object are checked apart, since a selection could name one class and
        // hold an instance of another.
        EXPECT_EQ(requirement->status->settings->GetClassInfo().FullName(), type) << number;
    }
}

/// Today's form names its condition in a `status` record, which the older form never held: left without its
/// `requirementType`, it keeps the default, Status, and its record, whatever else it holds.
TEST_F(StatusRequirementTest, TodaysFormWithoutItsRequirementTypeKeepsItsStatusRecord) {
    // The second round adds a `needed` key, which must not lead the loader to take the record for
    // the older form.
    for (const bool alsoNeeded : {false, true}) {
        auto status = Make<DataObject>();
        status->Set("type", std::string("QarnFramework.Requirements.DeathRequirementType"));
        auto data = Make<DataObject>();
        data->Set("status", status);
        if (alsoNeeded) {
            data->Set("needed", 1);
        }
        auto requirement = Make<StatusRequirement>();
        requirement->SetData(data);
        EXPECT_EQ(requirement->requirementType, StatusRequirementType::Status) << alsoNeeded;
        EXPECT_TRUE(Is<DeathRequirementType>(requirement->status->settings)) << alsoNeeded;
    }
}

TEST_F(StatusRequirementTest, ASelectionOfAnUnknownTypeFallsBackToAStatusValueRequirement) {
    auto data = Make<DataObject>();
    data->Set("type", std::string("QarnFramework.Requirements.NoSuchType"));
    auto selection = Make<StatusRequirementSelection>();
    selection->SetData(data);
    EXPECT_TRUE(Is<StatusValueRequirementType>(selection->settings));
    // The name is replaced together with the settings, so the two still agree after the fallback.
    EXPECT_EQ(selection->type, "QarnFramework.Requirements.StatusValueRequirementType");
}

TEST_F(StatusRequirementTest, OlderKeysOfTheTypesAreRead) {
    auto data = Make<DataObject>();
    // The older `selectionID` becomes the ability's index, and the two bools together become the
    // check Learned with a valid state of true.
    data->Set("selectionID", 4);
    data->Set("knowsAbility", true);
    data->Set("learned", true);
    auto ability = Make<AbilityRequirementType>();
    ability->SetData(data);
    EXPECT_EQ(ability->abilityID, 4);
    EXPECT_EQ(ability->abilityCheck, AbilityCheckType::Learned);
    EXPECT_TRUE(ability->isValid);

    auto turn = Make<TurnStateRequirementType>();
    // The keys set for the ability are still in the data, and the turn requirement has to load in
    // spite of them.
    data->Set("turnEnded", false);
    turn->SetData(data);
    // The older value is carried over as it is: false stays false.
    EXPECT_FALSE(turn->isTurnStateValid);
}

}  // namespace
