/*
 * Declares a HUD element whose settings are public fields and whose work hangs on the hooks of
 * HUDStatusPart. The overrides deal with a combatant as a whole, while the private helpers take a
 * single part index or the shortcut equipped there.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// What a combatant wears in one or every equipment part, as a text or as a durability or level-point bar.
class EquipmentHUD : public HUDStatusPart {
    QARN_DECLARE(EquipmentHUD);

public:
    bool enableTooltip = false;
    bool usePartTooltip = false;
    bool onlyAvailable = true;
    Consider onlyContributing = Consider::Ignore;
    bool list = true;
    // An offset per list entry: in StatusPartEntry::ListRect, {0, 30} puts entry 2 at y 60.
    Vector2 off{0, 30};
    bool setSize = false;
    Vector2 size{100, 20};
    int part = 0;
    bool useBar = false;
    HUDShortcutValueType barType = HUDShortcutValueType::LevelPoints;
    Ref<ValueBar> bar = MakeDefault();
    // One text per language; StatusPartEntry::InLanguage picks from such a list by the index of
    // the game's language.
    List<std::string> emptyPart = PerLanguage("Empty");
    bool useUnavailablePart = false;
    List<std::string> unavailablePart = PerLanguage("");
    bool useEquipVariables = false;
    Ref<StatusTextHUD> text = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    // Needs the combatant and `notify` that RegisterChanges was given, as the two calls form a
    // pair.
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    // Returns the text even while `useBar` is on, so a caller must ask UsesBar to learn which of
    // the two is chosen.
    Ref<StatusTextHUD> VariableText() override { return text; }
    bool UsesBar() override { return useBar; }

private:
    bool Accepts(Ref<Combatant> combatant, int partIndex) const;
    void ShowPart(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<BestiaryEntry> bestiary,
                  int partIndex, Rect bounds);
    void CreateBar(List<Ref<BaseLabel>>& labels, Ref<EquipShortcut> equipment, Ref<BestiaryEntry> bestiary,
                   Rect bounds) const;
    std::string EntryText(Ref<Combatant> combatant, Ref<BestiaryEntry> bestiary, int partIndex,
                          Ref<EquipShortcut> equipment) const;
};

}  // namespace QarnFramework
