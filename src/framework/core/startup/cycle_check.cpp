#include "framework/core/startup/cycle_check.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/step_loops.h"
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

/// Each custom code whose value grows past all use as the codes after it are replaced in it, in each language.
void CheckTextCodes() {
    // Past this the game leaves the codes where they stand.
    const std::size_t limit = Engine::Limits().textCodeBytes;
    const auto& codes = Qarn::TextCodes()->textCode;
    for (int index = 0; index < codes.Count(); ++index) {
        const auto& code = codes[index];
        if (!code || code->textCode.empty()) {
            continue;
        }
        for (const std::string& value : code->value) {
            std::string text = value;
            int later = index + 1;
            for (; later < codes.Count() && text.size() <= limit; ++later) {
                const auto& next = codes[later];
                if (!next || next->textCode.empty()) {
                    continue;
                }
                const std::string& replacement = next->value.GetOr(code->value.IndexOf(value));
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

}  // namespace QarnFramework
