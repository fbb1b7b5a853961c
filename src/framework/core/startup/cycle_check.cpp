#include "framework/core/startup/cycle_check.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/text_codes_check.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/global_event.h"
#include "framework/events/core/step_loops.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {
namespace {

/// The file of the loaded project under that key, as messages name it.
std::string FileOf(const std::string& key) {
    const auto data = Qarn::Data();
    const auto project = data ? data->ProjectAsset() : nullptr;
    const std::string origin = project ? project->GetData(key)->Origin() : "";
    return origin.empty() ? key : origin;
}

/// Calls `found` for each record that the object's stored fields hold, those they hold in turn, and the object.
void EachStoredRecord(Managed& object, FunctionRef<void(Managed&)> found);

void EachHeld(const TypeInfo& type, void* value, FunctionRef<void(Managed&)> found) {
    if (type.kind == TypeKind::Reference) {
        if (Managed* held = static_cast<RefBase*>(value)->Owner()) {
            EachStoredRecord(*held, found);
        }
    } else if (type.kind == TypeKind::List || type.kind == TypeKind::Optional) {
        for (int index = 0; index < type.container.count(value); ++index) {
            EachHeld(*type.element, type.container.at(value, index), found);
        }
    }
}

void EachStoredRecord(Managed& object, FunctionRef<void(Managed&)> found) {
    found(object);
    for (const FieldInfo& field : object.GetClassInfo().Fields()) {
        EachHeld(*field.type, field.AddressIn(object), found);
    }
}

/// The formulas that the formula's values call, in the order they are met.
List<int> CalledFormulas(Formula& formula) {
    List<int> called;
    EachStoredRecord(formula, [&](Managed& record) {
        if (const auto* value = dynamic_cast<FormulaFloat*>(&record);
            value && value->type == FormulaFloatType::Formula) {
            called.Add(value->id);
        }
    });
    return called;
}

std::string Named(const FormulasSettings& formulas, int index) {
    const auto formula = formulas.data[index];
    return "formula " + ToString(index) + (formula ? " \"" + formula->name + "\"" : "");
}

/// Each formula that reaches itself through the formulas that its values call, once, by the first of its round.
void CheckFormulas() {
    const auto formulas = Qarn::Formulas();
    const int count = formulas->Count();
    List<List<int>> calls;
    for (int index = 0; index < count; ++index) {
        const auto formula = formulas->data[index];
        calls.Add(formula ? CalledFormulas(*formula) : List<int>());
    }
    // 0: not seen; 1: on the path being walked; 2: done. The walk keeps its own stack, since a chain may be long.
    List<int> state;
    state.Resize(count);
    for (int start = 0; start < count; ++start) {
        if (state[start] != 0) {
            continue;
        }
        struct Place {
            int formula, next;
        };
        std::vector<Place> path = {{start, 0}};
        state[start] = 1;
        while (!path.empty()) {
            Place& top = path.back();
            if (top.next == calls[top.formula].Count()) {
                state[top.formula] = 2;
                path.pop_back();
                continue;
            }
            const int called = calls[top.formula][top.next++];
            if (called < 0 || called >= count || state[called] == 2) {
                continue;
            }
            if (state[called] == 0) {
                state[called] = 1;
                path.push_back({called, 0});
                continue;
            }
            std::string round;
            for (auto at = std::ranges::find(path, called, &Place::formula); at != path.end(); ++at) {
                round += ToString(at->formula) + ", ";
            }
            LogWarning(FileOf(formulas->FILENAME()) + ": " + Named(*formulas, called) +
                       " calls itself without end through its values of type Formula: " + round + ToString(called));
        }
    }
}

std::size_t Occurrences(const std::string& text, const std::string& code) {
    std::size_t count = 0;
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + code.size())) {
        ++count;
    }
    return count;
}

/// Each custom code whose value grows past all use as the codes after it are replaced in it, in each language. Only
/// the codes that the value holds as it grows change it, so only those are replaced.
void CheckTextCodes() {
    // Past this the game leaves the codes where they stand.
    const std::size_t limit = Engine::Limits().textCodeBytes;
    const auto& codes = Qarn::TextCodes()->textCode;
    const TextsIn inText(codes.Map([](const Ref<CustomTextCode>& code) { return code ? code->textCode : ""; }));
    for (int index = 0; index < codes.Count(); ++index) {
        const auto& code = codes[index];
        if (!code || code->textCode.empty()) {
            continue;
        }
        for (int language = 0; language < code->value.Count(); ++language) {
            const std::string& value = code->value[language];
            // Such a value is never put in a text, as the game warns where it would be.
            if (value.size() > limit) {
                LogWarning(FileOf(Qarn::TextCodes()->FILENAME()) + ": the text code \"" + code->textCode +
                           "\" would make a text longer than " + ToString(static_cast<std::int64_t>(limit)) +
                           " bytes, so it is not replaced there");
                break;
            }
            std::string text = value;
            int later = inText.FirstAfter(text, index);
            for (; later >= 0; later = inText.FirstAfter(text, later)) {
                const auto& next = codes[later];
                const std::string& replacement = next->value.GetOr(language);
                const std::size_t found = Occurrences(text, next->textCode);
                const std::size_t grown = text.size() + found * replacement.size() - found * next->textCode.size();
                if (grown > limit) {
                    text.resize(grown);
                    break;
                }
                text = Text::Replace(std::move(text), next->textCode, replacement);
            }
            if (text.size() > limit) {
                LogWarning(FileOf(Qarn::TextCodes()->FILENAME()) + ": the text code \"" + code->textCode +
                           "\" would grow past " + ToString(static_cast<std::int64_t>(limit)) +
                           " bytes as the codes after it, up to \"" + codes[later]->textCode +
                           "\", are replaced in it in turn");
                break;
            }
        }
    }
}

/// The event asset that the step calls and waits for, else none.
Ref<QarnEventAsset> CalledBy(const Ref<Events::Steps::BaseEventStep>& step) {
    using namespace Events::Steps;
    if (const auto global = As<CallGlobalEventStep>(step)) {
        const auto entries = Qarn::Initialized() ? Qarn::GlobalEvents() : nullptr;
        if (!entries || global->id < 0 || global->id >= entries->Count()) {
            return nullptr;
        }
        const auto entry = entries->Get(global->id);
        return entry ? AssetOf(entry->eventAsset) : nullptr;
    }
    if (const auto battle = As<CallBattleEventStep>(step)) {
        return AssetOf(battle->battleEvent);
    }
    if (const auto move = As<CallMoveEventStep>(step)) {
        return AssetOf(move->eventAsset);
    }
    return nullptr;
}

/// The asset that the event calls as soon as it starts: the call step that its first step leads to through enabled
/// steps that each do their work at once and go on along their one exit. A call behind a wait, a condition, a branch,
/// a step of any other kind or an earlier call is not counted, since any of them may end the round in play; what is
/// counted is sure to go deeper each time, until the game skips the call.
Ref<QarnEventAsset> CalledAtOnce(const BaseEvent& event) {
    const auto& steps = event.step;
    int at = event.startIndex;
    // Within as many steps as there are, the run reaches a call, leaves or has come round on itself.
    for (int walked = 0; walked <= steps.Count(); ++walked) {
        const Ref<Events::Steps::BaseEventStep> step = steps.GetOr(at);
        if (!step || !step->IsEnabled()) {
            return nullptr;
        }
        if (!Is<Events::Steps::InstantStep>(step)) {
            return CalledBy(step);
        }
        at = step->next;
    }
    return nullptr;
}

}  // namespace

void CycleCheck::Project() {
    CheckFormulas();
    CheckTextCodes();
}

void CycleCheck::Event(BaseEvent& event) {
    for (const int loop : StepLoops::All(event.step)) {
        LogWarning(StepLoops::Describe(event.Describe(), event.step[loop], loop));
    }
}

void CycleCheck::Calls(const List<ReadEvent>& events) {
    // Each event calls at most one other at once, so the calls form chains that either end or close into one round.
    std::unordered_map<const QarnEventAsset*, int> indexOf;
    for (int index = 0; index < events.Count(); ++index) {
        indexOf.emplace(events[index].asset.Get(), index);
    }
    List<int> calls;
    for (const ReadEvent& read : events) {
        const auto called = CalledAtOnce(*read.event);
        const auto found = called ? indexOf.find(called.Get()) : indexOf.end();
        calls.Add(found == indexOf.end() ? -1 : found->second);
    }
    // 0: not seen; 1: on the chain being walked; 2: done.
    List<int> state;
    state.Resize(events.Count());
    for (int start = 0; start < events.Count(); ++start) {
        int at = start;
        while (at >= 0 && state[at] == 0) {
            state[at] = 1;
            at = calls[at];
        }
        if (at >= 0 && state[at] == 1) {
            // The round is named by its first event in the order read.
            int first = at;
            for (int on = calls[at]; on != at; on = calls[on]) {
                first = std::min(first, on);
            }
            std::string round;
            int on = first;
            do {
                round += events[on].event->Describe() + ", ";
                on = calls[on];
            } while (on != first);
            LogWarning("The event " + events[first].event->Describe() +
                       " calls itself through its calls before anything waits, deeper each time until the game skips "
                       "the call: " +
                       round + events[first].event->Describe());
        }
        for (at = start; at >= 0 && state[at] == 1; at = calls[at]) {
            state[at] = 2;
        }
    }
}

}  // namespace QarnFramework
