/*
 * Shows a status value in a menu, either plainly or as an upgrade described by a leaf. Each text
 * comes from the leaf where the leaf has one of its own, and otherwise from the definition of the
 * value; icons come from the definition alone. The leaf and the value may both be missing, and the
 * getters then answer with empty results. The preview builds on the selection of the combatant who
 * is looking, adds the leaf's change and costs, and then has the combined values worked out.
 */
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/messages/content_codes.h"

namespace QarnFramework {

QARN_CLASS(StatusValueLeafShortcut, BaseShortcut) {
    QARN_HOLDS(setting, value);
}

namespace {

// Turns a missing value into a missing definition, so that the getters below need a single null
// test.
Ref<StatusValueSetting> LeafValueDefinition(Ref<StatusValue> value) {
    return value ? value->Setting() : Ref<StatusValueSetting>();
}

}  // namespace

// The id is that of the value, so two leaves that raise the same value share it; `IsEqual` is what
// tells them apart.
int StatusValueLeafShortcut::ID() {
    return value ? value->RealID() : -1;
}

Ref<IContentSimple> StatusValueLeafShortcut::GetTypeContent() {
    return Make<DummyContentSimple>();
}

std::string StatusValueLeafShortcut::GetName() {
    if (setting && setting->ownName) {
        return CurrentText(setting->name);
    }
    auto definition = LeafValueDefinition(value);
    return definition ? definition->GetName() : std::string();
}

std::string StatusValueLeafShortcut::GetShortName() {
    if (setting && setting->ownShortName) {
        const std::string text = CurrentText(setting->shortName);
        // An own short name that is empty in the current language gives way to the full name,
        // which may again be the leaf's own.
        return text.empty() ? GetName() : text;
    }
    auto definition = LeafValueDefinition(value);
    return definition ? definition->GetShortName() : std::string();
}

// A leaf that cannot be learned may say why, in a text of its own.
std::string StatusValueLeafShortcut::GetDescription() {
    auto definition = LeafValueDefinition(value);
    const std::string own = definition ? definition->GetDescription() : std::string();
    if (!setting) {
        return own;
    }
    // The reason for a failure comes before the general description. An entry that fails its
    // requirements but has no text for that falls through to the leaf's own description, and then
    // to that of the value.
    if (displayType == UpgradeDisplayType::RequirementsFail && setting->ownReqDescription) {
        return CurrentText(setting->reqDescription);
    }
    if (displayType == UpgradeDisplayType::CostsFail && setting->ownCostDescription) {
        return CurrentText(setting->costDescription);
    }
    return setting->ownDescription ? CurrentText(setting->description) : own;
}

std::string StatusValueLeafShortcut::GetIconTextCode() {
    auto definition = LeafValueDefinition(value);
    return definition ? definition->GetIconTextCode() : std::string();
}

Ref<Texture> StatusValueLeafShortcut::GetIcon() {
    auto definition = LeafValueDefinition(value);
    return definition ? definition->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> StatusValueLeafShortcut::GetContent() {
    auto definition = LeafValueDefinition(value);
    auto content = definition ? definition->GetContent() : Ref<DisplayContent>();
    if (content && setting && setting->ownName) {
        // The text is changed on a clone, because the content came from the definition and must
        // keep the value's own name for its other users.
        content = content->Clone();
        content->text = CurrentText(setting->name);
    }
    return content;
}

std::string StatusValueLeafShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    auto definition = LeafValueDefinition(value);
    // A definition exists only where there is a value, so `value` needs no null test of its own
    // here.
    return definition ? definition->FormatValue(value->GetValue()) : std::string();
}

std::string StatusValueLeafShortcut::GetLevelUpCostString(Ref<Combatant> combatant) {
    return setting ? setting->GetCostString(combatant) : std::string();
}

Ref<StatusPreview> StatusValueLeafShortcut::GetPreview(Ref<Combatant> combatant,
                                                       Ref<PreviewSelection> selectedPreview) {
    // A preview belongs to one combatant: a selection made for someone else gives none.
    if (!combatant || !selectedPreview || combatant != selectedPreview->User()) {
        return {};
    }
    Ref<StatusPreview> preview;
    if (setting) {
        preview = Make<StatusPreview>(combatant, selectedPreview);
        auto changes = preview->statusValue;
        // The same change goes onto both ends of the range, so a change of 5 turns 10 to 12 into
        // 15 to 17. A status id without an entry in the preview is passed over, but the costs are
        // still added.
        if (changes->minValue.HasIndex(setting->statusID)) {
            changes->minValue[setting->statusID] += setting->change;
            changes->maxValue[setting->statusID] += setting->change;
        }
        setting->GetCostPreview(combatant, preview);
    } else if (selectedPreview->UserValues()) {
        // Without a leaf there is nothing to add, so a preview is made only if the selection
        // already carries values of its user.
        preview = Make<StatusPreview>(combatant, selectedPreview);
    } else {
        return {};
    }
    // Combined values are worked out once the change and the costs are in, and the check runs last
    // so that it covers them as well.
    combatant->Status()->PreviewCombinedStatusValues(preview);
    preview->statusValue->CheckValues();
    return preview;
}

Ref<IShortcut> StatusValueLeafShortcut::GetCopy(int /*quantity*/) {
    return Make<StatusValueLeafShortcut>(setting, value, displayType);
}

// `displayType` is left out on purpose of the comparison: an entry whose costs failed still equals
// the one made after they can be paid.
bool StatusValueLeafShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<StatusValueLeafShortcut>(shortcut);
    return other && other->setting == setting && other->value == value;
}

// Upgrade entries are made afresh for each menu and never saved.
Ref<DataObject> StatusValueLeafShortcut::SaveGame() {
    return Make<DataObject>();
}

void StatusValueLeafShortcut::LoadGame(Ref<DataObject> /*data*/) {}

}  // namespace QarnFramework
