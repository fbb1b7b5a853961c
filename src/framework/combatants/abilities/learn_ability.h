#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Teaches an ability at a level. `Learn` acts on reaching exactly that level; `Init` and `Forget` at or above it.
class LearnAbility : public BaseData {
    QARN_DECLARE(LearnAbility);

public:
    int atLevel = 1;
    bool classLevel = false;
    Ref<AbilitySelection> ability = MakeDefault();
    bool isGroupAbility = false;
    bool showNotification = true;
    bool showConsole = true;
    bool classChangeForget = true;
    bool classChangeLearn = true;

    void SetData(Ref<DataObject> data) override;
    void Init(Ref<Combatant> combatant, bool isClassChange);
    void Forget(Ref<Combatant> combatant, bool isClassChange);
    void Learn(Ref<Combatant> combatant, std::string& text);
    void GetAbilityType(int parentType, List<int>& list, UseableIn useIn);
};

/// Teaches an ability tree at a level.
class LearnAbilityTree : public BaseData {
    QARN_DECLARE(LearnAbilityTree);

public:
    int atLevel = 1;
    bool classLevel = false;
    int abilityTreeID = 0;
    bool showConsole = true;
    bool classChangeForget = true;
    bool classChangeLearn = true;

    void Init(Ref<Combatant> combatant, bool isClassChange);
    void Forget(Ref<Combatant> combatant, bool isClassChange);
    void Learn(Ref<Combatant> combatant, std::string& text);
    void GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn);
};

/// A named list of abilities by level that classes and combatants refer to.
class AbilityDevelopment : public BaseIndexData {
    QARN_DECLARE(AbilityDevelopment);

public:
    std::string name;
    List<Ref<LearnAbility>> atLevel;

    AbilityDevelopment() = default;
    explicit AbilityDevelopment(const std::string& name) : name(name) {}

    void Init(Ref<Combatant> combatant, bool isClassChange);
    void Forget(Ref<Combatant> combatant, bool isClassChange);
    void Learn(Ref<Combatant> combatant, std::string& text);
    void GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn);
};

/// Everything that a class or a combatant learns by level.
class LearnAbilitySetting : public BaseData {
    QARN_DECLARE(LearnAbilitySetting);

public:
    List<int> abilityDevelopmentID;
    List<Ref<LearnAbility>> atLevel;
    List<Ref<LearnAbilityTree>> abilityTree;
    bool findTypesAbilityDevelopment = true;
    bool findTypesAbility = true;
    bool findTypesAbilityTree = true;
    List<int> abilityType;

    void Init(Ref<Combatant> combatant, bool isClassChange);
    void Forget(Ref<Combatant> combatant, bool isClassChange);
    /// Teaches what the level just reached gives, and returns the text that tells of it.
    std::string Learn(Ref<Combatant> combatant);
    void GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn);

private:
    /// The shared lists that exist, in the order they are named.
    List<Ref<AbilityDevelopment>> Developments();
};

}  // namespace QarnFramework
