#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// What one level of a passive ability gives while it is held.
class PassiveAbility : public BaseData {
    QARN_DECLARE(PassiveAbility);

public:
    List<int> addEquipmentPart;
    List<int> blockedEquipmentPart;
    Ref<BonusSettings> bonus = MakeDefault();
    bool effectUseAbilityVariables = false;
    Ref<AutoEffects> autoEffects = MakeDefault();

    void GetBonus(Ref<StatusPreviewInformation> info);
};

/// One level of an ability. It has an active or a passive part, as the ability's `useableIn` decides.
class AbilityLevel : public BaseData {
    QARN_DECLARE(AbilityLevel);

public:
    int lvlPoints = 0;
    Ref<AssetSource<QarnGameEvent>> addGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> removeGameEvent = MakeDefault();
    Ref<FloatValue> buyPriceValue = Make<FloatValue>(50.0f);
    bool ownDescription = false;
    List<std::string> description;
    Ref<ActiveAbility> active = MakeDefault();
    Ref<PassiveAbility> passive = MakeDefault();
    bool variableUsePrevious = true;
    Ref<ShortcutVariableChanges> variableSettings = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    Ref<AbilityLevel> GetCopy();
};

/// The definition of an attack, a skill, a spell or, when it is useable nowhere, a passive trait.
class Ability : public BaseLanguageData, public virtual IContent {
    QARN_DECLARE(Ability);

public:
    int abilityType = 0;
    bool ownDamageType = false;
    int damageTypeID = 0;
    bool hidden = false;
    UseableIn useableIn = UseableIn::Both;
    bool allowLvlChange = false;
    bool allowDeadUser = false;
    bool selectionKeepOpen = false;
    bool ownSelection = false;
    bool useScreenCombatant = false;
    int selectionID = 0;
    LevelUpType lvlType = LevelUpType::None;
    int expID = 0;
    bool ownNumberFormat = false;
    std::string levelFormat = "0";

    bool ownBattleInfoText = false;
    Ref<BattleInfo> battleInfoText;
    bool ownNotifications = false;
    Ref<AbilityNotification> abilityLearned;
    Ref<AbilityNotification> abilityForgotten;
    Ref<AbilityNotification> groupAbilityLearned;
    Ref<AbilityNotification> groupAbilityForgotten;
    bool ownConsoleAddAction = false;
    Ref<ConsoleTextActionPreview> consoleAddAction;
    bool ownConsoleAction = false;
    Ref<ConsoleTextActionPreview> consoleAction;
    bool ownConsoleCast = false;
    Ref<ConsoleTextActionPreview> consoleCast;
    bool ownConsoleCastCancel = false;
    Ref<ConsoleTextActionPreview> consoleCastCancel;
    bool ownConsoleLearning = false;
    Ref<ConsoleTextLearning> consoleLearning;
    bool ownConsoleGroupLearning = false;
    Ref<ConsoleTextGroupLearning> consoleGroupLearning;
    bool ownConsoleForgetting = false;
    Ref<ConsoleTextLearning> consoleForgetting;
    bool ownConsoleGroupForgetting = false;
    Ref<ConsoleTextGroupLearning> consoleGroupForgetting;
    bool ownConsoleLevelUp = false;
    Ref<ConsoleTextLevelUp> consoleLevelUp;

    List<Ref<TypeImagePortrait>> portrait;
    List<Ref<KeyEventSetting>> customEvent;
    List<Ref<AbilityLevel>> level = {Make<AbilityLevel>()};

    using BaseLanguageData::BaseLanguageData;

    void SetData(Ref<DataObject> data) override;

    /// Asking for `Both` accepts every active ability, asking for `None` only passive ones.
    bool IsUseable(UseableIn useIn);
    /// Counts from 0; past the end lies the last level.
    Ref<AbilityLevel> GetLevel(int index);
    Ref<KeyEventSetting> GetCustomEvent(const std::string& eventKey);
    int ItemTypeID();

    using BaseLanguageData::GetContent;
    using BaseLanguageData::GetName;
    using BaseLanguageData::GetShortName;
    std::string GetName(int levelNumber);
    std::string GetShortName(int levelNumber);
    Ref<DisplayContent> GetContent(int levelNumber);
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    std::string FormatLevel(int value);
    std::string FormatLevelPoints(int value);

private:
    /// An instance that nobody holds, from which descriptions read variables and costs.
    Ref<AbilityShortcut> dummyShortcut;
};

/// A kind of ability. The types form the levels of the ability menus.
class AbilityType : public TypeTreeData {
    QARN_DECLARE(AbilityType);

public:
    bool isSubType = false;
    int parentTypeID = 0;
    int damageTypeID = 0;
    int itemTypeID = 0;

    using TypeTreeData::TypeTreeData;

    std::string GetIconTextCode() override;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    /// Under which abilities of this type are listed among items.
    Ref<QarnFramework::ItemType> ItemType();

protected:
    QarnDataType TreeKind() override { return QarnDataType::AbilityType; }
};

}  // namespace QarnFramework
