#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/event_roles_check.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/event_step.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/objects/object_steps.h"
#include "framework/events/steps/selection/scene_selection_steps.h"
#include "framework/events/steps/variables/variable_steps.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/selected_data_handler.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Events::Steps::BaseEventStep;

/// Whether the class is a step that data can name.
bool IsDataStep(const ClassInfo& info) {
    return info.IsA<BaseEventStep>() && info.CanCreate() && info.Namespace() == "QarnFramework.Events.Steps" &&
           !info.SimpleName().starts_with("Probe");
}

class StepSelectionsTest : public EventTest {
protected:
    /// Runs the event, as the catalogue's test does, with the play trace on; whether it still waits at the end.
    bool RunTraced(const Ref<GameEvent>& event) {
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        event->StartEvent(Make<ProbeStarter>(), nullptr);
        for (int frame = 0; frame < 30 && event->Executing(); ++frame) {
            Step();
            event->Tick(Qarn::Game()->DeltaTime());
        }
        const bool waiting = event->Executing();
        event->StopEvent(/*clearStarter=*/false);
        TickFor(event, 1);
        PlayTrace::Set(false, false);
        return waiting;
    }
};

/// A step's own object selections, each asking for an actor that the event does not declare, whose number tells them
/// apart in the trace.
struct Selections {
    List<std::string> keys;

    static constexpr int kFirstActor = 50;

    static Selections Of(Managed& step) {
        Selections found;
        for (const FieldInfo& field : step.GetClassInfo().Fields()) {
            if (field.type->kind == TypeKind::Reference &&
                field.type->TargetClass() == &EventObjectSetting::classInfo) {
                auto selection = Make<EventObjectSetting>();
                selection->type = EventObjectType::Actor;
                selection->aID = kFirstActor + found.keys.Count();
                field.type->AssignReference(field.AddressIn(step), selection);
                found.keys.Add(std::string(field.name));
            }
        }
        return found;
    }
};

/// Selections whose use depends on what the step finds, not on its settings alone: the check cannot leave them out.
bool UseDependsOnWhatIsFound(const ClassInfo& step, const std::string& key) {
    using namespace Events::Steps;
    // With `searchCombatant`, an id found among the game's combatants is not looked for on the selection's; a ray
    // cast at the player's click asks for its user only when the click comes, which no run gives.
    return (&step == &SelectIDStep::classInfo && key == "usedObject") ||
           ((&step == &RaycastObjectStep::classInfo || &step == &RaycastToVariableStep::classInfo) &&
            key == "userObject");
}

constexpr int kFirstNumber = 70;

/// Gives each selected-data list of the step the default one, which a step without its own reads as nothing.
void ReadDefaultSelectedData(Managed& step) {
    for (const FieldInfo& field : step.GetClassInfo().Fields()) {
        if (field.type->kind == TypeKind::Reference && field.type->TargetClass() == &EventSelectedData::classInfo) {
            field.type->AssignReference(field.AddressIn(step), Make<EventSelectedData>());
        }
    }
}

/// Gives the event's selected data, under the key that a step reads by default, a thing and an ability, so that a step
/// that hands what it reads there to its selections goes on to ask for them.
void FillSelectedData(const Ref<GameEvent>& event) {
    const std::string key = Make<EventSelectedData>()->key->GetValue(event);
    event->SelectedData()->Change(
        key, List<Ref<Managed>>{Make<ItemShortcut>(0, 1), Make<AbilityShortcut>(0, 1, AbilityState::None)},
        ListChangeType::Set);
}

/// One way of setting a step's switches: its defaults, or one bool turned, or one enumeration at another value.
struct Setting {
    std::string what;
    std::function<void(Managed&)> apply;
    /// The field it sets; none for the defaults.
    const FieldInfo* field = nullptr;
};

List<Setting> SettingsOf(const ClassInfo& info) {
    List<Setting> settings{{"its defaults", [](Managed&) {}}};
    for (const FieldInfo& field : info.Fields()) {
        const std::string name(field.name);
        if (field.type->kind == TypeKind::Bool && name != "active") {
            settings.Add(
                {name + " turned", [&field](Managed& step) { field.In<bool>(step) = !field.In<bool>(step); }, &field});
        } else if (field.type->kind == TypeKind::Enum) {
            const EnumNumbers numbers = field.type->enumNumbers;
            for (int value = numbers.first; value < numbers.end; ++value) {
                if (field.type->enumName(value) != ToString(value)) {
                    settings.Add({name + " = " + field.type->enumName(value),
                                  [&field, value](Managed& step) { field.In<int>(step) = value; }, &field});
                }
            }
        }
    }
    return settings;
}

/// The settings, and each two of them that set different fields, taken together: a step may leave a selection unused
/// only under two, as a locked leader lifted for the combatants of a selection.
List<Setting> WithPairs(const List<Setting>& settings) {
    List<Setting> all = settings;
    for (int first = 1; first < settings.Count(); ++first) {
        for (int second = first + 1; second < settings.Count(); ++second) {
            if (settings[first].field != settings[second].field) {
                all.Add({settings[first].what + " and " + settings[second].what,
                         [one = settings[first].apply, other = settings[second].apply](Managed& step) {
                             one(step);
                             other(step);
                         }});
            }
        }
    }
    return all;
}

/// What the step asked for under one setting, by the trace of one run: a key is asked for where its actor is named.
struct Observed {
    std::string what;
    OrderedMap<std::string, bool> asked;
    OrderedMap<std::string, bool> leftUnused;
    bool failed = false;
    /// Whether the step still waited, as for the player's click, when the run ended: what it asks for after says
    /// nothing then.
    bool waiting = false;
};

}  // namespace

// The project check asks nothing of a selection that a step says its other settings leave unused. Each step that
// data can name runs with its defaults, with each of its switches turned and with each two, each selection naming an
// actor that the event lacks: where one setting asks for the actor and another does not, the step must say so in
// `LeavesSelectionUnused`, beside its fields, and it must never say so of a selection that it then asks for.
// Steps written later are covered as they are registered.
TEST_F(StepSelectionsTest, AStepSaysWhichOfItsSelectionsItsSettingsLeaveUnused) {
    Start();
    int compared = 0;
    for (const ClassInfo* info : ClassRegistry::All()) {
        if (!IsDataStep(*info)) {
            continue;
        }
        if (Selections::Of(*info->Create()).keys.IsEmpty()) {
            continue;
        }
        List<Observed> runs;
        for (const Setting& setting : WithPairs(SettingsOf(*info))) {
            auto step = As<BaseEventStep>(info->Create());
            const Selections selections = Selections::Of(*step);
            setting.apply(*step);
            auto event = Graph({step});
            ReadDefaultSelectedData(*step);
            FillSelectedData(event);
            const bool waiting = RunTraced(event);
            Observed run{setting.what, {}, {}, !TestLog::TakeErrors().IsEmpty(), waiting};
            const List<std::string> lines = TestLog::TakeInfos();
            for (int index = 0; index < selections.keys.Count(); ++index) {
                const std::string& key = selections.keys[index];
                const std::string named = "uses actor " + ToString(Selections::kFirstActor + index) + ",";
                run.asked.Set(key, lines.Any([&](const std::string& line) { return Text::Contains(line, named); }));
                run.leftUnused.Set(key, step->LeavesSelectionUnused(key));
            }
            runs.Add(std::move(run));
        }
        TestLog::TakeWarnings();
        for (const auto& [key, askedByDefault] : runs[0].asked) {
            if (UseDependsOnWhatIsFound(*info, key)) {
                continue;
            }
            // The other selections that a run asked for, each of which found nothing.
            const auto others = [&](const Observed& run) {
                List<std::string> asked;
                for (const auto& [other, was] : run.asked) {
                    if (was && other != key) {
                        asked.Add(other);
                    }
                }
                return asked;
            };
            for (const Observed& run : runs) {
                if (run.failed) {
                    continue;
                }
                ++compared;
                EXPECT_FALSE(run.leftUnused.Get(key) && run.asked.Get(key))
                    << info->SimpleName() << " with " << run.what << " asks for its selection " << key
                    << ", which its LeavesSelectionUnused says it leaves unused";
                // A step may stop where a selection that it asked for first finds nothing, so a run that asked for
                // others tells of this one only beside a run that asked for it after the same others found nothing.
                const List<std::string> before = others(run);
                const bool askedAfterAsMuch = runs.Any([&](const Observed& other) {
                    return !other.failed && other.asked.Get(key) && (before.IsEmpty() || others(other) == before);
                });
                EXPECT_FALSE(askedAfterAsMuch && !run.waiting && !run.asked.Get(key) && !run.leftUnused.Get(key))
                    << info->SimpleName() << " with " << run.what << " leaves its selection " << key
                    << " unused, which it asks for with other settings: its LeavesSelectionUnused should answer true "
                       "for it there, so that the project check does not name the role it selects";
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// The project check names a model or audio clip that a step's own number asks for past those the event declares. Each
// step that data can name runs with its defaults and with each of its switches turned, each of its numbers set apart
// from the others: where the trace shows that a number asked for a model or a clip, the check must name it.
TEST_F(StepSelectionsTest, TheCheckNamesEachNumberOfAStepThatAsksForAModelOrAClip) {
    Start();
    int asked = 0;
    for (const ClassInfo* info : ClassRegistry::All()) {
        if (!IsDataStep(*info)) {
            continue;
        }
        // Under each setting that ran without an error: the numbers that asked, and the one that the check names.
        struct Numbers {
            std::string what;
            List<std::string> asked;
            std::string named;
            /// Whether something else that the step asked for was missing, after which it may have stopped.
            bool missedOther = false;
        };
        List<Numbers> runs;
        for (const Setting& setting : SettingsOf(*info)) {
            auto step = As<BaseEventStep>(info->Create());
            setting.apply(*step);
            List<std::string> numbers;
            for (const FieldInfo& field : info->Fields()) {
                if (field.type->kind == TypeKind::Int && field.name != "next" && field.name != "nextFail") {
                    field.In<int>(*step) = kFirstNumber + numbers.Count();
                    numbers.Add(std::string(field.name));
                }
            }
            auto event = Graph({step});
            RunTraced(event);
            const bool failed = !TestLog::TakeErrors().IsEmpty();
            const List<std::string> lines = TestLog::TakeInfos();
            TestLog::TakeWarnings();
            if (failed) {
                continue;
            }
            Numbers run{setting.what, {}, {}, false};
            if (const auto named = MissingRoleOf(*step, *event, {{"step", 0}})) {
                run.named = named->key;
            }
            for (int index = 0; index < numbers.Count(); ++index) {
                for (const char* role : {"model", "audio clip"}) {
                    const std::string uses = std::string("uses ") + role + " " + ToString(kFirstNumber + index) + ",";
                    if (lines.Any([&](const std::string& line) { return Text::Contains(line, uses); })) {
                        run.asked.Add(numbers[index]);
                    }
                }
            }
            int missing = 0;
            for (const std::string& line : lines) {
                missing += Text::Contains(line, ", which the event does not have (") ? 1 : 0;
            }
            run.missedOther = missing > run.asked.Count();
            runs.Add(std::move(run));
        }
        for (const Numbers& run : runs) {
            for (const std::string& number : run.asked) {
                ++asked;
                EXPECT_EQ(run.named, number)
                    << info->SimpleName() << " with " << run.what << " asks for a model or an audio clip by its "
                    << number << ", which the project check should name in MissingRoleOf";
            }
            const bool askedElsewhere = runs.Any([&](const Numbers& other) { return other.asked.Contains(run.named); });
            EXPECT_FALSE(!run.named.empty() && run.asked.IsEmpty() && !run.missedOther && askedElsewhere)
                << info->SimpleName() << " with " << run.what << " leaves its " << run.named
                << " unused, which the project check names in MissingRoleOf";
        }
    }
    EXPECT_GT(asked, 0);
}

}  // namespace QarnFramework
