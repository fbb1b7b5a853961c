/*
 * Keeps a text widget and a slider in step with a combatant's values or, for the text, with other
 * content found in the scene. Each component runs two countdowns per frame: one looks up whose
 * values are shown, the other writes them to the widget. The look-up goes first and stores its
 * result, so an update in the same frame reads the new one; an update that finds nothing stored
 * looks for itself. For the text, a copy of the template has its value codes replaced, then its
 * name codes, and last the remaining text codes through the handler that the look-up chose.
 */
#include "framework/gui/retained/value_display.h"

#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/content.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/code_replacer.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/object_variables.h"

namespace QarnFramework {

namespace {

/// The keys by which a text and a slider find what they show, and how often they look again.
template <class Display>
void ContentMeanings(ClassBuilder& builder) {
    using Self = Display;
    QARN_MEANS(updateTime, "The seconds between two updates of what is shown, in real time; 0 updates every frame.");
    QARN_MEANS(contentOrigin,
               "Whose values are shown: the player group's leader, the member at `memberIndex`, the first object "
               "`findObject` finds, or `contentObject`.");
    QARN_MEANS(memberIndex, "With `contentOrigin` a member, the place in the player's group of the member shown.");
    QARN_MEANS(findObject, "With `contentOrigin` a found object, how the object shown is searched for from this one.");
    QARN_MEANS(contentObject, "With `contentOrigin` an object, the object whose combatant is shown.");
    QARN_MEANS(updateObject,
               "Who is shown is looked up again every `objectUpdateTime`; off, once, when it is first found.");
    QARN_MEANS(objectUpdateTime,
               "With `updateObject`, the seconds between two look-ups of who is shown, in real time.");
}

}  // namespace

QARN_CLASS(UpdateUIText, Component) {
    QARN_STORED(textComponent, updateTime, text, contentOrigin, memberIndex, findObject, contentObject, updateObject,
                objectUpdateTime, variableOrigin, objectVariablesComponent);
    // Filled by the look-up while the component runs, not set by the designer. `handler` is chosen
    // in the same look-up as `content`, so the two must be renewed together.
    QARN_HOLDS(content, typeContent, handler, soList);
    QARN_MEANS(textComponent, "The text widget whose text is replaced at each update.");
    QARN_MEANS(text,
               "What the widget shows, with codes for the shown one's name, short name and description (`%n`, "
               "`%sn`, `%d`, and `%tn`, `%tsn`, `%td` for its type), a combatant's status values and attributes "
               "(`%sv0%`, `%atkattr0%1%`, ...), and the text codes of variables.");
    QARN_MEANS(variableOrigin,
               "Where the text's variable codes are read: the game's variables, the object variables of the object "
               "shown, or those of `objectVariablesComponent`.");
    QARN_MEANS(objectVariablesComponent,
               "With `variableOrigin` an object, the object variables the text's codes read.");
    ContentMeanings<Self>(builder);
}

QARN_CLASS(UpdateUISlider, Component) {
    QARN_STORED(sliderComponent, updateTime, valueOrigin);
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    // The same number counts in the attack or in the defence attributes depending on
    // `valueOrigin`, and the sub-attribute depends on both fields, so the ids name the fields that
    // decide them.
    QARN_STORED_WITH(attributeID, IdBy("valueOrigin"));
    QARN_STORED_WITH(subAttributeID, SubIdBy("valueOrigin", "attributeID"));
    QARN_STORED(contentOrigin, memberIndex, findObject, contentObject, updateObject, objectUpdateTime);
    QARN_HOLDS(combatant);
    QARN_MEANS(sliderComponent,
               "The slider whose least, greatest and current values are set at each update; an empty bar without a "
               "combatant.");
    QARN_MEANS(valueOrigin,
               "What the slider shows of the combatant: a status value, an attack or a defence attribute.");
    QARN_MEANS(statusValueID, "With `valueOrigin` a status value, the status value shown, as its display value.");
    QARN_MEANS(attributeID, "With `valueOrigin` an attribute, the attack or defence attribute shown.");
    QARN_MEANS(subAttributeID, "With `valueOrigin` an attribute, the sub-attribute of `attributeID` shown.");
    ContentMeanings<Self>(builder);
}

namespace {

/// Runs `work` when the timer has run out and winds it up again; else lets the frame's time pass.
void RunDisplayTimer(float& timer, float interval, FunctionRef<void()> work) {
    // The timer starts at 0, so the first frame already runs the work. What went below zero is not
    // carried over: with an interval of 1 and frames of 0.4 the timer goes 1, 0.6, 0.2, -0.2, and
    // the work runs again on the fourth frame after the last run.
    if (timer <= 0) {
        work();
        timer = interval;
    } else {
        timer -= QarnCore::Instance()->GUITimeDelta();
    }
}

// Serves only the two origins that go through the active group. Whatever is not `Player` is taken
// as a member, so callers sort out the other origins first.
Ref<Combatant> DisplayedMember(UIContentOrigin origin, int memberIndex) {
    auto group = Qarn::Game()->ActiveGroup();
    if (!group) {
        return {};
    }
    return origin == UIContentOrigin::Player ? group->Leader() : group->MemberAt(memberIndex);
}

/// A code of the template, as written: its start, the number or numbers after it, each closed by "%".
struct ValueCode {
    // Kept character for character, because this is the string that is searched for and replaced.
    // `subIndex` stays 0 for the kinds that take one number.
    std::string written;
    int index = 0;
    int subIndex = 0;
};

/// Reads the number that starts at `from` and ends before the next "%"; the end of the code so far, or none. A
/// number that is none is reported under the code's start.
std::optional<std::size_t> ReadValueCodeNumber(const std::string& text, std::size_t from, const std::string& start,
                                               int& number) {
    const auto closing = text.find('%', from);
    if (closing == std::string::npos) {
        return std::nullopt;
    }
    const auto read = CodeReplacer::ReadIndex(std::string_view(text).substr(from, closing - from), start);
    // An empty result and `kNoCode` both count as no number, which gives callers a single failure
    // to handle and leaves `number` untouched.
    if (!read || *read == TextHelper::kNoCode) {
        return std::nullopt;
    }
    number = *read;
    return closing + 1;
}

/// The first code that begins with `start` at or after `from`; none when there is none or its numbers are not
/// numbers.
std::optional<ValueCode> FindValueCode(const std::string& text, const std::string& start, bool twoIndices,
                                       std::size_t& from) {
    const auto at = text.find(start, from);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    ValueCode code;
    // Each read returns the position after its closing "%", where the next one starts. In
    // "%atkattr1%2%" the start is 8 long, the first read takes "1" and returns 10, the second
    // takes "2" and returns 12, so the written code is all 12 characters.
    auto end = ReadValueCodeNumber(text, at + start.size(), start, code.index);
    if (end && twoIndices) {
        end = ReadValueCodeNumber(text, *end, start, code.subIndex);
    }
    if (!end) {
        return std::nullopt;
    }
    code.written = text.substr(at, *end - at);
    // Moved to the code's start, not past it: the caller decides whether to step over the code,
    // which it does only when the code stays in the text.
    from = at;
    return code;
}

/// Replaces the codes of one kind, one written code at a time, until none is left or one cannot be read. A code
/// that names nothing stays as written.
void ReplaceValueCodes(std::string& text, const std::string& start, bool twoIndices,
                       FunctionRef<std::optional<std::string>(const ValueCode&)> value) {
    std::size_t from = 0;
    while (auto code = FindValueCode(text, start, twoIndices, from)) {
        if (auto replacement = value(*code)) {
            text = Text::Replace(std::move(text), code->written, *replacement);
        } else {
            // With three status values `%sv7%` names nothing, so the search goes on 5 characters
            // later and still reaches a `%sv1%` behind it. Without this step the loop would find
            // the same code again without end.
            from += code->written.size();
        }
    }
}

void ReplaceStatusValueCodes(std::string& text, Ref<Combatant> combatant) {
    using Getter = int (*)(Ref<StatusValue>);
    // The order matters where one start begins another: `%sv` must come last and `%sv.previewmax`
    // before `%sv.preview`. Were `%sv` first, it would match `%sv.max2%`, try to read ".max2" as a
    // number, and give up on the plain codes behind it.
    const std::pair<const char*, Getter> kinds[] = {
        {"%sv.base", [](Ref<StatusValue> it) { return it->GetBaseValue(); }},
        {"%sv.min", [](Ref<StatusValue> it) { return it->GetMinValue(); }},
        {"%sv.max", [](Ref<StatusValue> it) { return it->GetMaxValue(); }},
        {"%sv.display", [](Ref<StatusValue> it) { return it->GetDisplayValue(); }},
        {"%sv.previewmax", [](Ref<StatusValue> it) { return it->GetPreviewMaxValue(); }},
        {"%sv.preview", [](Ref<StatusValue> it) { return it->GetPreviewValue(/*display=*/false); }},
        {"%sv", [](Ref<StatusValue> it) { return it->GetValue(); }},
    };
    const int count = Qarn::StatusValues()->Count();
    for (const auto& [start, get] : kinds) {
        ReplaceValueCodes(text, start, /*twoIndices=*/false, [&](const ValueCode& code) -> std::optional<std::string> {
            // The index comes straight from the designer's text, so it is checked against the
            // registry before the status is asked for it.
            if (code.index < 0 || code.index >= count) {
                return std::nullopt;
            }
            auto value = combatant->Status()->Get(code.index);
            return value->Setting()->FormatValue(get(value));
        });
    }
}

void ReplaceAttributeCodes(std::string& text, const std::string& prefix, int count,
                           FunctionRef<Ref<AttributeValues>(int)> attributeAt,
                           FunctionRef<std::string(Ref<AttributeValues>, float)> format) {
    using Getter = float (*)(Ref<AttributeValues>, int);
    struct Kind {
        const char* suffix;
        bool twoIndices;
        Getter get;
    };
    // The bare suffix is last because it begins all the others. The least and greatest values
    // belong to the whole attribute and take one number, as in `%atkattr.max1%`; the rest belong
    // to a sub-attribute and take two, as in `%atkattr.base1%2%`.
    const Kind kinds[] = {
        {".min", false, [](Ref<AttributeValues> it, int) { return it->GetMinValue(); }},
        {".max", false, [](Ref<AttributeValues> it, int) { return it->GetMaxValue(); }},
        {".base", true, [](Ref<AttributeValues> it, int sub) { return it->GetBaseValue(sub); }},
        {".start", true, [](Ref<AttributeValues> it, int sub) { return it->GetStartValue(sub); }},
        {".preview", true, [](Ref<AttributeValues> it, int sub) { return it->GetPreviewValue(sub); }},
        {"", true, [](Ref<AttributeValues> it, int sub) { return it->GetValue(sub); }},
    };
    for (const auto& [suffix, twoIndices, get] : kinds) {
        ReplaceValueCodes(text, prefix + suffix, twoIndices, [&](const ValueCode& code) -> std::optional<std::string> {
            if (code.index < 0 || code.index >= count) {
                return std::nullopt;
            }
            auto attribute = attributeAt(code.index);
            // Checked only for kinds with two numbers: the getters for the least and greatest
            // values ignore the sub-index, so those codes work whatever the number of
            // sub-attributes.
            if (twoIndices && (code.subIndex < 0 || code.subIndex >= attribute->Count())) {
                return std::nullopt;
            }
            return format(attribute, get(attribute, code.subIndex));
        });
    }
}

void ReplaceCombatantValueCodes(std::string& text, Ref<Combatant> combatant) {
    auto status = combatant->Status();
    // All status value codes begin with `%sv`, so this one search spares a text without them the
    // scan for each kind. The two attribute checks below do the same for their prefixes.
    if (text.find("%sv") != std::string::npos) {
        ReplaceStatusValueCodes(text, combatant);
    }
    if (text.find("%atkattr") != std::string::npos) {
        ReplaceAttributeCodes(
            text, "%atkattr", Qarn::AttackAttributes()->Count(),
            [&](int index) -> Ref<AttributeValues> { return status->GetAttackAttribute(index); },
            [](Ref<AttributeValues> it, float value) {
                // The shared replacement code knows only `AttributeValues`; the formatting sits on
                // the attack attribute's base attribute, so the value is cast back to the type
                // that the getter beside it supplied.
                return As<AttackAttribute>(it)->BaseAttribute()->FormatValue(value);
            });
    }
    if (text.find("%defattr") != std::string::npos) {
        ReplaceAttributeCodes(
            text, "%defattr", Qarn::DefenceAttributes()->Count(),
            [&](int index) -> Ref<AttributeValues> { return status->GetDefenceAttribute(index); },
            [](Ref<AttributeValues> it, float value) {
                return As<DefenceAttribute>(it)->BaseAttribute()->FormatValue(value);
            });
    }
}

}  // namespace

// The text.

void UpdateUIText::OnFrame() {
    // The look-up comes before the text, so that when both timers run out in one frame the text is
    // written from the new content and not from the previous one.
    if (updateObject) {
        RunDisplayTimer(objectTimeout, objectUpdateTime, [this] { UpdateObject(); });
    }
    RunDisplayTimer(timeout, updateTime, [this] { UpdateText(); });
}

void UpdateUIText::UpdateText() {
    if (!textComponent) {
        return;
    }
    // Runs even with `updateObject` off, and at each text update until something is found.
    // `objectUpdateTime` therefore paces only the renewal of a known content, not the search for a
    // missing one. The variable handler is also set by this look-up.
    if (!content) {
        UpdateObject();
    }
    // The special codes come last and are read in the whole result, so codes inside an inserted
    // name or description go through the same replacement.
    textComponent->text = TextHelper::ReplaceSpecials(GetTextUpdate(), handler);
}

void UpdateUIText::UpdateObject() {
    content = GetContent();
    // A failed look-up clears `content` but leaves `typeContent` as it was, so readers have to
    // test `content` before they use the type.
    if (content) {
        typeContent = content->GetTypeContent();
    }
}

Ref<IContent> UpdateUIText::GetContent() {
    Ref<IContent> found;
    Ref<WorldObject> object;
    switch (contentOrigin) {
        case UIContentOrigin::Player:
        case UIContentOrigin::Member:
            if (auto combatant = DisplayedMember(contentOrigin, memberIndex)) {
                found = combatant;
                object = combatant->WorldObject();
            }
            break;
        case UIContentOrigin::FindObject:
            if (findObject) {
                for (auto candidate : findObject->Find(Object())) {
                    // The assignment is intended: the first candidate that yields content ends the
                    // search. The candidate itself, not the root searched by `FoundContent`, then
                    // supplies the object variables.
                    if (candidate && (found = FoundContent(candidate))) {
                        object = candidate;
                        break;
                    }
                }
            }
            break;
        case UIContentOrigin::WorldObject:
            if (contentObject) {
                found = ComponentHelper::GetContent(contentObject, /*inChildren=*/true);
                object = contentObject;
            }
            break;
    }
    // Called on every path, found or not. Without content no object is passed on, so
    // `ContentObject` ends up with no handler, while the global and the fixed object variables are
    // still available.
    UpdateVariableHandler(found ? object : Ref<WorldObject>());
    return found;
}

Ref<IContent> UpdateUIText::FoundContent(Ref<WorldObject> found) {
    // The search starts at the top of the hierarchy, so a candidate that is a mere part, such as a
    // child with a collider, still leads to a combatant elsewhere under the same root.
    auto root = found->GetTransform()->Root()->Object();
    if (auto component = root->GetComponentInChildren<CombatantComponent>()) {
        if (auto combatant = component->Combatant()) {
            return combatant;
        }
    }
    // Reached only when no combatant was found, which gives a combatant precedence over a scene
    // object under the same root. Components without a scene object are passed over.
    soList = root->GetComponentsInChildren<SceneObjectComponent>();
    for (auto component : soList) {
        if (auto sceneObject = component->GetSceneObject()) {
            return sceneObject;
        }
    }
    return {};
}

void UpdateUIText::UpdateVariableHandler(Ref<WorldObject> object) {
    // Cleared first, so that a branch that finds nothing does not leave the handler of the object
    // shown before.
    handler = {};
    switch (variableOrigin) {
        case UIVariableOrigin::Global:
            handler = Qarn::Game()->Variables();
            break;
        case UIVariableOrigin::ContentObject:
            if (object) {
                handler = ObjectVariablesComponent::Get(object);
            }
            break;
        case UIVariableOrigin::Object:
            if (objectVariablesComponent) {
                handler = objectVariablesComponent->GetHandler();
            }
            break;
    }
}

std::string UpdateUIText::GetTextUpdate() {
    // Works on a copy, because `text` is the template and must keep its codes for the next update.
    std::string shown = text;
    // Content that is no combatant skips the value codes. They go before the names because `%d`
    // also begins `%defattr`, and because the closing "%" of `%sv0%` followed by a "d" would
    // otherwise be read as a description code.
    if (auto combatant = As<Combatant>(content)) {
        ReplaceCombatantValueCodes(shown, combatant);
    }
    // Without content every name code becomes empty text instead of staying visible. The type is
    // used only together with `content`, since it may be left over from an earlier look-up.
    const std::pair<const char*, std::string> names[] = {
        {"%n", content ? content->GetName() : ""},
        {"%sn", content ? content->GetShortName() : ""},
        {"%d", content ? content->GetDescription() : ""},
        {"%tn", content && typeContent ? typeContent->GetName() : ""},
        {"%tsn", content && typeContent ? typeContent->GetShortName() : ""},
        {"%td", content && typeContent ? typeContent->GetDescription() : ""},
    };
    for (const auto& [code, value] : names) {
        shown = Text::Replace(std::move(shown), code, value);
    }
    return shown;
}

// The slider.

void UpdateUISlider::OnFrame() {
    if (updateObject) {
        RunDisplayTimer(objectTimeout, objectUpdateTime, [this] { UpdateObject(); });
    }
    RunDisplayTimer(timeout, updateTime, [this] { UpdateSlider(); });
}

void UpdateUISlider::UpdateSlider() {
    if (!sliderComponent) {
        return;
    }
    // A combatant once found is kept until `UpdateObject` replaces it; with `updateObject` off, a
    // change of leader does not reach the bar.
    if (!combatant) {
        combatant = GetCombatant();
    }
    // An index that names nothing of the project shows an empty bar, as a missing combatant does.
    if (!combatant || !ShowSliderValue(combatant->Status())) {
        sliderComponent->SetMinValue(0);
        sliderComponent->SetMaxValue(0);
        sliderComponent->SetValue(0);
    }
}

// The ids are checked before the slider is touched, so false means that nothing was set and the
// caller can empty the bar.
bool UpdateUISlider::ShowSliderValue(Ref<CombatantStatus> status) {
    if (valueOrigin == UINumberOrigin::StatusValue) {
        if (statusValueID < 0 || statusValueID >= Qarn::StatusValues()->Count()) {
            return false;
        }
        auto value = status->Get(statusValueID);
        // The range goes in before the value, so the value arrives when its own bounds are already
        // in place.
        sliderComponent->SetMinValue(static_cast<float>(value->GetMinValue()));
        sliderComponent->SetMaxValue(static_cast<float>(value->GetMaxValue()));
        sliderComponent->SetValue(static_cast<float>(value->GetDisplayValue()));
        return true;
    }
    const bool attack = valueOrigin == UINumberOrigin::AttackAttribute;
    const int count = attack ? Qarn::AttackAttributes()->Count() : Qarn::DefenceAttributes()->Count();
    if (attributeID < 0 || attributeID >= count) {
        return false;
    }
    // Both branches are converted to the shared base type, so that one set of lines below serves
    // attack and defence attributes alike.
    Ref<AttributeValues> attribute = attack ? Ref<AttributeValues>(status->GetAttackAttribute(attributeID))
                                            : Ref<AttributeValues>(status->GetDefenceAttribute(attributeID));
    if (subAttributeID < 0 || subAttributeID >= attribute->Count()) {
        return false;
    }
    // The range is that of the whole attribute; only the current value is taken from the chosen
    // sub-attribute.
    sliderComponent->SetMinValue(attribute->GetMinValue());
    sliderComponent->SetMaxValue(attribute->GetMaxValue());
    sliderComponent->SetValue(attribute->GetValue(subAttributeID));
    return true;
}

void UpdateUISlider::UpdateObject() {
    // The result is stored even when it is none, so a combatant that can no longer be found gives
    // way to an empty bar.
    combatant = GetCombatant();
}

Ref<Combatant> UpdateUISlider::GetCombatant() {
    switch (contentOrigin) {
        case UIContentOrigin::Player:
        case UIContentOrigin::Member:
            return DisplayedMember(contentOrigin, memberIndex);
        case UIContentOrigin::FindObject:
            // Only combatants count here, unlike in the text's search, which also accepts scene
            // objects.
            return findObject ? ComponentHelper::GetFirstCombatant(findObject->Find(Object())) : Ref<Combatant>();
        case UIContentOrigin::WorldObject:
            return contentObject ? ComponentHelper::GetCombatant(contentObject) : Ref<Combatant>();
    }
    // Reached when the stored number matches none of the origins; it then counts as no combatant.
    return {};
}

}  // namespace QarnFramework
