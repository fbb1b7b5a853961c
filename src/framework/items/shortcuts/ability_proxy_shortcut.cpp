/*
 * Forwards an entry's questions to the ability shortcut behind it and gives neutral answers while
 * there is none. The base proxy covers what is shown and the reuse times; a link also forwards
 * use, targets and costs, while a leaf puts its own texts and costs in front of the ability's. A
 * link finds its shortcut through UpdateAbility, which has to run again after loading or when the
 * combatant's attacks change. A leaf makes its shortcut once, in its constructor.
 */
#include "framework/items/shortcuts/ability_proxy_shortcut.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(AbilityProxyShortcut, ForwardingShortcut) {
    QARN_HOLDS(shortcut);
}

QARN_CLASS(AbilityLinkShortcut, AbilityProxyShortcut) {}

QARN_CLASS(AbilityLeafShortcut, AbilityProxyShortcut) {
    QARN_HOLDS(setting);
}

// What stands behind the entry

Ref<IShortcut> AbilityProxyShortcut::Shown() {
    return shortcut;
}

bool AbilityProxyShortcut::IsReuseTime(EndAfter type) {
    // An entry with nothing behind it counts as having no reuse time, so only EndAfter::None
    // matches.
    return shortcut ? shortcut->IsReuseTime(type) : type == EndAfter::None;
}

std::string AbilityProxyShortcut::GetReuseTimeText(Ref<Combatant> user, int decimals) {
    return shortcut ? shortcut->GetReuseTimeText(user, decimals) : std::string();
}

float AbilityProxyShortcut::GetReuseTime(Ref<Combatant> user) {
    return shortcut ? shortcut->GetReuseTime(user) : 0;
}

float AbilityProxyShortcut::GetMaxReuseTime(Ref<Combatant> user) {
    return shortcut ? shortcut->GetMaxReuseTime(user) : 0;
}

// Links to an attack

AbilityLinkShortcut::AbilityLinkShortcut(Ref<Combatant> combatant, ShortcutAbilityLinkType type, int index)
    : type(type), index(index) {
    UpdateAbility(combatant);
}

// The result is kept until the next call, as the link does not follow the combatant by itself. A
// null combatant empties the link, and the forwarding methods then give false, null or empty
// values.
void AbilityLinkShortcut::UpdateAbility(Ref<Combatant> combatant) {
    if (!combatant) {
        shortcut = {};
        return;
    }
    auto abilities = combatant->Abilities();
    if (type == ShortcutAbilityLinkType::CounterAttack) {
        shortcut = abilities->GetCounterAttack();
    } else {
        // Index -1 takes the current base attack, and any other index asks for that one, so 0
        // calls GetBaseAttack(0). A counter attack is looked up without the index.
        shortcut = index == -1 ? abilities->GetCurrentBaseAttack() : abilities->GetBaseAttack(index);
    }
}

Ref<IShortcut> AbilityLinkShortcut::GetCopy(int /*quantity*/) {
    auto copy = Make<AbilityLinkShortcut>();
    copy->type = type;
    copy->index = index;
    // The copy shares the resolved shortcut, so it works at once without a call to UpdateAbility.
    copy->shortcut = shortcut;
    return copy;
}

// Counter links are equal whatever their indexes; base attack links need the same index too.
bool AbilityLinkShortcut::IsEqual(Ref<IShortcut> other) {
    auto link = As<AbilityLinkShortcut>(other);
    // Links with the same type and index still differ when they resolve to different shortcuts, as
    // those of two combatants can.
    return link && link->type == type && (type == ShortcutAbilityLinkType::CounterAttack || link->index == index) &&
           link->shortcut == shortcut;
}

Ref<ShortcutHUDWrapper> AbilityLinkShortcut::GetDrag(Ref<Combatant> user) {
    return shortcut ? shortcut->GetDrag(user) : Ref<ShortcutHUDWrapper>();
}

bool AbilityLinkShortcut::IsUseable(UseableIn useIn) {
    return shortcut && shortcut->IsUseable(useIn);
}

bool AbilityLinkShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) {
    return shortcut && shortcut->CanUse(user, checkTime, checkUseCosts);
}

bool AbilityLinkShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) {
    return shortcut && shortcut->Use(user, targets, useAction);
}

List<Ref<Combatant>> AbilityLinkShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                             const std::optional<List<Ref<Combatant>>>& available) {
    return shortcut ? shortcut->GetPossibleTargets(user, available) : List<Ref<Combatant>>();
}

bool AbilityLinkShortcut::CanTarget(Ref<Combatant> user, Ref<Combatant> target) {
    return shortcut && shortcut->CanTarget(user, target);
}

std::string AbilityLinkShortcut::GetUseCostText(Ref<Combatant> user) {
    return shortcut ? shortcut->GetUseCostText(user) : std::string();
}

std::string AbilityLinkShortcut::GetLevelUpCostString(Ref<Combatant> combatant) {
    return shortcut ? shortcut->GetLevelUpCostString(combatant) : std::string();
}

// Stores how to find the attack and not the attack itself; type and index are all that
// UpdateAbility needs besides the combatant.
Ref<DataObject> AbilityLinkShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("type", type);
    data->Set("index", index);
    WriteTypeName(data);
    return data;
}

// Stays unresolved until its owner renews it.
void AbilityLinkShortcut::LoadGame(Ref<DataObject> data) {
    if (data) {
        data->Get("type", type);
        data->Get("index", index);
    }
}

// Leaves of ability trees

AbilityLeafShortcut::AbilityLeafShortcut(Ref<AbilityLeaf> setting) : setting(setting) {
    // Without a leaf the shortcut stays empty, and the entry answers like a proxy with nothing
    // behind it.
    if (setting) {
        shortcut = setting->ability->CreateShortcut(AbilityState::None);
    }
}

std::string AbilityLeafShortcut::GetName() {
    if (setting && setting->ownName) {
        return CurrentText(setting->name);
    }
    return AbilityProxyShortcut::GetName();
}

std::string AbilityLeafShortcut::GetShortName() {
    if (setting && setting->ownShortName) {
        const std::string text = CurrentText(setting->shortName);
        // An own short name with no text falls back to GetName, which can be the leaf's own name,
        // and not to the ability's short name.
        return text.empty() ? GetName() : text;
    }
    return AbilityProxyShortcut::GetShortName();
}

std::string AbilityLeafShortcut::GetDescription() {
    if (setting && setting->ownDescription) {
        return CurrentText(setting->description);
    }
    return AbilityProxyShortcut::GetDescription();
}

Ref<DisplayContent> AbilityLeafShortcut::GetContent() {
    auto content = AbilityProxyShortcut::GetContent();
    if (content && setting && setting->ownName) {
        // Cloned before the text is set, so the leaf's name does not end up in the content object
        // that the base call returned, which others may be using.
        content = content->Clone();
        content->text = CurrentText(setting->name);
    }
    return content;
}

// Asks the leaf for its cost and not the ability behind it, unlike the link's version.
std::string AbilityLeafShortcut::GetLevelUpCostString(Ref<Combatant> combatant) {
    return setting ? setting->GetCostString(combatant) : std::string();
}

Ref<StatusPreview> AbilityLeafShortcut::GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) {
    auto preview = AbilityProxyShortcut::GetPreview(combatant, selectedPreview);
    if (preview && setting) {
        // The leaf's costs go into the preview the base call made. Without a preview there is
        // nothing to fill, and null is returned.
        setting->GetCostPreview(combatant, preview);
    }
    return preview;
}

Ref<IShortcut> AbilityLeafShortcut::GetCopy(int /*quantity*/) {
    if (!setting) {
        return Make<AbilityLeafShortcut>();
    }
    // A new leaf filled from the old one's data gives the copy a setting of its own, and the
    // constructor then makes its ability shortcut. The quantity plays no part.
    auto leaf = Make<AbilityLeaf>();
    leaf->SetData(setting->GetData());
    return Make<AbilityLeafShortcut>(leaf);
}

bool AbilityLeafShortcut::IsEqual(Ref<IShortcut> other) {
    auto leaf = As<AbilityLeafShortcut>(other);
    // Only the abilities are compared, so leaves with different own names can be equal. Two leaves
    // without a shortcut are not.
    return leaf && shortcut && leaf->shortcut && shortcut->IsEqual(leaf->shortcut);
}

// Leaf entries are made afresh for each menu and never saved.
Ref<DataObject> AbilityLeafShortcut::SaveGame() {
    return Make<DataObject>();
}

void AbilityLeafShortcut::LoadGame(Ref<DataObject> /*data*/) {}

}  // namespace QarnFramework
