#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// One number for each sub-attribute of an attribute.
class AttributeChange : public Managed, public virtual ISaveData {
    QARN_DECLARE(AttributeChange);

public:
    List<float> bonus;

    AttributeChange() = default;
    explicit AttributeChange(int size);

    /// One, all zeros, for each attribute of the project.
    static List<Ref<AttributeChange>> CreateAttackAttribute();
    static List<Ref<AttributeChange>> CreateDefenceAttribute();

    bool HasBonus();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// The sheet on which the bonuses of a combatant, or of a single source, are added up.
class StatusPreviewInformation : public Managed {
    QARN_DECLARE(StatusPreviewInformation);

public:
    Ref<Combatant> combatant;
    std::optional<List<Ref<EquipPartSlot>>> equipment;  ///< To calculate with, in place of what is really worn.
    List<int> statusValue;
    List<float> statusValuePercentAdd;
    List<float> statusValuePercentMultiply;
    /// The chance bonuses and change modifiers are shared: a combatant's status takes these very lists as its own when
    /// it recalculates, so `Clear` empties the status's lists as well.
    Ref<SharedList<float>> chanceBonus;
    /// The attribute sheets and the defence sub-attributes, which a preview made from this sheet shares.
    Ref<SharedList<Ref<AttributeChange>>> atkAttr;
    Ref<SharedList<Ref<AttributeChange>>> defAttr;
    Ref<SharedList<int>> defIDs;
    Ref<SharedList<float>> positiveChange;
    Ref<SharedList<float>> negativeChange;
    List<int> effectAuto;
    List<int> effectImmunity;

    explicit StatusPreviewInformation(Ref<Combatant> combatant = {});

    void Clear();
    float GetTotalStatusValueModifier(int index);
    void AddAutoEffect(int id);
    void AddImmunityEffect(int id);
    /// The text with "%bonus" written out.
    std::string GetBonusTexts(const std::string& text);

private:
    /// The combatant's own defence sub-attributes, or -1 each without a combatant.
    void ResetDefenceIDs();
};

}  // namespace QarnFramework
