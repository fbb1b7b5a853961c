/*
 * Holds the spelling of the codes as constants, so that the code that looks for them and the code
 * that replaces them agree on each character. Most groups open with a common start that ends in
 * "."; one search for it tells whether any code of the group can be in a text, as
 * `TextHelper::ReplaceActorSpecials` does with `Actor`. The full codes follow, and several of them
 * begin with a shorter one of the same group. The order of the constants has no effect on
 * matching, so whoever replaces the codes must take the longer ones first.
 */
#pragma once

namespace QarnFramework {

/// The markers that displayed texts may hold. One that takes arguments is followed by each of them and a "#".
class TextCode {
public:
    // These parts have no "#" and are ordinary words on their own, so they mean something only
    // behind the start of a group: "#quest." and "shorttype" together spell `Quest_TypeShortName`.
    static constexpr char Name[] = "name";
    static constexpr char ShortName[] = "shortname";
    static constexpr char Description[] = "desc";
    static constexpr char Icon[] = "icon";
    // As a part this begins "typedesc", just as "icon" begins "icontype"; each group built from
    // these parts inherits both overlaps.
    static constexpr char TypeName[] = "type";
    static constexpr char TypeShortName[] = "shorttype";
    static constexpr char TypeDescription[] = "typedesc";
    static constexpr char TypeIcon[] = "icontype";
    // Behind "#item." this spells `Item_Inventory`; the separate code `Inventory` has its "#"
    // directly before the word.
    static constexpr char InInventory[] = "inventory";
    static constexpr char IsEquipped[] = "equipped";

    // Without a "." the whole word after the "#" is the name of the family.
    static constexpr char GameTime[] = "#time";

    // Only the start shared by the two codes below; a text that lacks it holds neither.
    static constexpr char Date[] = "#date.";
    static constexpr char DateLocal[] = "#date.local";
    static constexpr char DateUTC[] = "#date.utc";

    // This is not found inside "#item.inventory", because there a "." and not the "#" comes before
    // the word.
    static constexpr char Inventory[] = "#inventory";
    static constexpr char Equipped[] = "#equipped";
    static constexpr char BuyPrice[] = "#buyprice";
    static constexpr char SellPrice[] = "#sellprice";
    // A complete word that also begins the two longer codes below. A plain replacement of this one
    // first would turn "#currentsorting.name" into its value followed by ".name".
    static constexpr char CurrentSorting[] = "#currentsorting";

    // To be looked for before `CurrentSorting`, which matches its first 15 characters.
    static constexpr char CurrentSortingName[] = "#currentsorting.name";
    static constexpr char CurrentSortingDescription[] = "#currentsorting.desc";

    // The final "." belongs to the start, so "#playergroup" without it does not match.
    static constexpr char PlayerGroup[] = "#playergroup.";
    // Although the other codes of this group end in "size" too, this one is not found in them: in
    // "#playergroup.battlesize" the "." is followed by "battlesize".
    static constexpr char PlayerGroupSize[] = "#playergroup.size";
    static constexpr char PlayerGroupBattleSize[] = "#playergroup.battlesize";
    static constexpr char PlayerGroupMaxBattleSize[] = "#playergroup.maxbattlesize";
    static constexpr char PlayerGroupReserveSize[] = "#playergroup.reservesize";
    static constexpr char PlayerGroupMaxReserveSize[] = "#playergroup.maxreservesize";

    // The "." keeps this apart from the statistics, which are spelled "#*battles." and have a "*"
    // behind the "#".
    static constexpr char Battle[] = "#battle.";
    static constexpr char BattleTurn[] = "#battle.turn";

    // Two codes side by side can spell this as well: "#item.name3##item.icon3#" has "##" where the
    // first code's closing mark meets the second code. Codes with arguments must therefore be read
    // before a plain search for this one.
    static constexpr char Sharp[] = "##";
    // The same holds here: a closing "#" with a typed ">" behind it looks like this code.
    static constexpr char NextPage[] = "#>";
    // It begins with `IconWidth`, "#w", so a search for that one also stops here.
    static constexpr char Wait[] = "#wait";

    // A full code with no separate constant for its start; `Families` lists it as it stands, and
    // its family is "content".
    static constexpr char ContentIcon[] = "#content.icon";

    // Likewise a full code that stands for its whole family, here "resources".
    static constexpr char ResourcesIcon[] = "#resources.icon";

    // The longer word shares no beginning with the one-letter codes below, so their order against
    // this one is free.
    static constexpr char Percent[] = "#percent";
    // One letter is all that follows the "#", so a search for this or "#y" also finds the start of
    // any longer word with that letter, such as "#yes".
    static constexpr char X[] = "#x";
    static constexpr char Y[] = "#y";
    // The "+" comes between the "#" and the letter, so "#x" is not found in "#+x". Because no
    // letter follows the "#", the offsets belong to no entry of `Families`.
    static constexpr char OffsetX[] = "#+x";
    static constexpr char OffsetY[] = "#+y";
    // This differs from the group codes that end in ".icon": here "icon" follows the "#" directly.
    static constexpr char IconSize[] = "#iconsize";
    // This begins both "#wait" and every code that starts with "#weapon.", so it must be looked
    // for after them, or only where an icon's size is expected.
    static constexpr char IconWidth[] = "#w";
    static constexpr char IconHeight[] = "#h";
    // With no "#", these two would be found in ordinary words by a search through a text, so they
    // can only be tested at a known position, such as right behind another code.
    static constexpr char IconWidthAttach[] = "w";
    static constexpr char IconHeightAttach[] = "h";

    // The start of every code that formats text here; the codes that undo formatting begin with
    // "#!" or "#<" and need a search of their own.
    static constexpr char Text[] = "#text.";
    static constexpr char TextColor[] = "#text.color";
    static constexpr char TextShadow[] = "#text.shadow";
    static constexpr char TextSize[] = "#text.size";
    static constexpr char TextStyle_Normal[] = "#text.normal";
    // This begins "#text.bolditalic". Taken first in a plain search, it would match there and
    // leave "italic" behind as visible text.
    static constexpr char TextStyle_Bold[] = "#text.bold";
    static constexpr char TextStyle_Italic[] = "#text.italic";
    static constexpr char TextStyle_BoldItalic[] = "#text.bolditalic";
    // Six codes cover two directions, left to right and top to bottom, which is why the groups
    // below have both "alignment" and "valignment".
    static constexpr char TextAlign_Left[] = "#text.left";
    static constexpr char TextAlign_Center[] = "#text.center";
    static constexpr char TextAlign_Right[] = "#text.right";
    static constexpr char TextAlign_Top[] = "#text.top";
    static constexpr char TextAlign_Middle[] = "#text.middle";
    static constexpr char TextAlign_Bottom[] = "#text.bottom";

    // Each code of this group begins with these two characters, so finding them does not tell
    // which one follows. The "!" is no letter, which keeps the group out of `Families`.
    static constexpr char Reset[] = "#!";
    static constexpr char ResetFormat[] = "#!all";
    static constexpr char ResetColor[] = "#!color";
    static constexpr char ResetShadow[] = "#!shadow";
    static constexpr char ResetSize[] = "#!size";
    static constexpr char ResetStyle[] = "#!style";
    // Not found inside "#!valignment", since the "v" comes between the "!" and the rest; the two
    // can be looked for in either order.
    static constexpr char ResetAlignment[] = "#!alignment";
    static constexpr char ResetVAlignment[] = "#!valignment";

    // This group has the same endings as the one above, with "<" in place of "!". A new kind of
    // format needs its ending in both to keep them alike.
    static constexpr char Last[] = "#<";
    static constexpr char LastFormat[] = "#<all";
    static constexpr char LastColor[] = "#<color";
    static constexpr char LastShadow[] = "#<shadow";
    static constexpr char LastSize[] = "#<size";
    static constexpr char LastStyle[] = "#<style";
    static constexpr char LastAlignment[] = "#<alignment";
    static constexpr char LastVAlignment[] = "#<valignment";

    // This begins each code below it, so it can serve as a test for the group but not as a code to
    // replace: in "#varstring" it would take "#var" and leave "string".
    static constexpr char Variable[] = "#var";
    static constexpr char VariableString[] = "#varstring";
    static constexpr char VariableBool[] = "#varbool";
    // The letter that sets the three float codes apart stands before "float", so none of them
    // begins another and their order is free.
    static constexpr char VariableFloat[] = "#varfloat";
    static constexpr char VariableIFloat[] = "#varifloat";
    static constexpr char VariableCFloat[] = "#varcfloat";
    static constexpr char VariableVector3[] = "#varvector3";

    // The "." matters here: without it this would also match "#areatype.name", which belongs to
    // another group.
    static constexpr char Area[] = "#area.";
    static constexpr char AreaName[] = "#area.name";
    static constexpr char AreaDescription[] = "#area.desc";
    // The shortest of four codes that begin alike: "#area.icontype", "#area.iconcurrent" and
    // "#area.iconcurrenttype" all start with it and must be looked for earlier.
    static constexpr char AreaIcon[] = "#area.icon";
    static constexpr char Area_TypeName[] = "#area.type";
    static constexpr char Area_TypeDescription[] = "#area.typedesc";
    static constexpr char Area_TypeIcon[] = "#area.icontype";
    // This begins "#area.currentdesc", "#area.currenttype", "#area.currentshorttype" and
    // "#area.currenttypedesc". It has to come after all four, or it takes their first 13
    // characters.
    static constexpr char AreaCurrentName[] = "#area.current";
    // Here "short" comes before "current", while the type's short name below has it after;
    // "#area.current" therefore begins that one but not this.
    static constexpr char AreaCurrentShortName[] = "#area.shortcurrent";
    static constexpr char AreaCurrentDescription[] = "#area.currentdesc";
    static constexpr char AreaCurrentIcon[] = "#area.iconcurrent";
    // A link in a chain of three: "#area.currenttypedesc" goes first, then this, then
    // "#area.current".
    static constexpr char AreaCurrent_TypeName[] = "#area.currenttype";
    static constexpr char AreaCurrent_TypeShortName[] = "#area.currentshorttype";
    static constexpr char AreaCurrent_TypeDescription[] = "#area.currenttypedesc";
    // The longest of the icon codes; it goes before "#area.iconcurrent", which in turn goes before
    // "#area.icon".
    static constexpr char AreaCurrent_TypeIcon[] = "#area.iconcurrenttype";

    // Only the place of the "." tells this from the type codes of the group above:
    // "#areatype.name" is one of these, "#area.type" one of those.
    static constexpr char AreaType[] = "#areatype.";
    static constexpr char AreaTypeName[] = "#areatype.name";
    static constexpr char AreaTypeDescription[] = "#areatype.desc";
    static constexpr char AreaTypeIcon[] = "#areatype.icon";

    // The usual two overlaps apply: "#teleport.typedesc" before "#teleport.type", and
    // "#teleport.icontype" before "#teleport.icon".
    static constexpr char Teleport[] = "#teleport.";
    static constexpr char TeleportName[] = "#teleport.name";
    static constexpr char TeleportDescription[] = "#teleport.desc";
    static constexpr char TeleportIcon[] = "#teleport.icon";
    static constexpr char Teleport_TypeName[] = "#teleport.type";
    static constexpr char Teleport_TypeDescription[] = "#teleport.typedesc";
    static constexpr char Teleport_TypeIcon[] = "#teleport.icontype";

    static constexpr char Currency[] = "#currency.";
    static constexpr char CurrencyName[] = "#currency.name";
    static constexpr char CurrencyDescription[] = "#currency.desc";
    static constexpr char CurrencyIcon[] = "#currency.icon";
    // An ending that no other group uses, so there is no bare part for it among the first
    // constants.
    static constexpr char CurrencyExchangeRate[] = "#currency.rate";
    static constexpr char Currency_TypeName[] = "#currency.type";
    static constexpr char Currency_TypeDescription[] = "#currency.typedesc";
    static constexpr char Currency_TypeIcon[] = "#currency.icontype";
    static constexpr char Currency_Inventory[] = "#currency.inventory";

    // The "." keeps this from matching "#itemtype.", so the two groups are tested and replaced
    // independently.
    static constexpr char Item[] = "#item.";
    static constexpr char ItemName[] = "#item.name";
    static constexpr char ItemDescription[] = "#item.desc";
    static constexpr char ItemIcon[] = "#item.icon";
    // It begins "#item.typedesc". If an index code such as this goes first through `CodeReplacer`,
    // it reads "desc3" from "#item.typedesc3#" as its index, warns and leaves the text alone.
    static constexpr char Item_TypeName[] = "#item.type";
    static constexpr char Item_TypeDescription[] = "#item.typedesc";
    static constexpr char Item_TypeIcon[] = "#item.icontype";
    static constexpr char Item_Inventory[] = "#item.inventory";

    // A type's own codes have no type codes in turn, so no code of this group begins another.
    static constexpr char ItemType[] = "#itemtype.";
    static constexpr char ItemTypeName[] = "#itemtype.name";
    static constexpr char ItemTypeDescription[] = "#itemtype.desc";
    static constexpr char ItemTypeIcon[] = "#itemtype.icon";

    // This and "#craftingtype." part after "#crafting", so neither is found in the other.
    static constexpr char CraftingRecipe[] = "#craftingrecipe.";
    static constexpr char CraftingRecipeName[] = "#craftingrecipe.name";
    static constexpr char CraftingRecipeDescription[] = "#craftingrecipe.desc";
    static constexpr char CraftingRecipeIcon[] = "#craftingrecipe.icon";
    static constexpr char CraftingRecipe_TypeName[] = "#craftingrecipe.type";
    static constexpr char CraftingRecipe_TypeDescription[] = "#craftingrecipe.typedesc";
    static constexpr char CraftingRecipe_TypeIcon[] = "#craftingrecipe.icontype";

    static constexpr char CraftingType[] = "#craftingtype.";
    static constexpr char CraftingTypeName[] = "#craftingtype.name";
    static constexpr char CraftingTypeDescription[] = "#craftingtype.desc";
    static constexpr char CraftingTypeIcon[] = "#craftingtype.icon";

    // The endings are those of `Item` with "equipped" added; `Armor` has the same set, and a
    // change to one usually needs the other.
    static constexpr char Weapon[] = "#weapon.";
    static constexpr char WeaponName[] = "#weapon.name";
    static constexpr char WeaponDescription[] = "#weapon.desc";
    static constexpr char WeaponIcon[] = "#weapon.icon";
    static constexpr char Weapon_TypeName[] = "#weapon.type";
    static constexpr char Weapon_TypeDescription[] = "#weapon.typedesc";
    static constexpr char Weapon_TypeIcon[] = "#weapon.icontype";
    static constexpr char Weapon_Inventory[] = "#weapon.inventory";
    static constexpr char Weapon_Equipped[] = "#weapon.equipped";

    static constexpr char Armor[] = "#armor.";
    static constexpr char ArmorName[] = "#armor.name";
    static constexpr char ArmorDescription[] = "#armor.desc";
    static constexpr char ArmorIcon[] = "#armor.icon";
    static constexpr char Armor_TypeName[] = "#armor.type";
    static constexpr char Armor_TypeDescription[] = "#armor.typedesc";
    static constexpr char Armor_TypeIcon[] = "#armor.icontype";
    static constexpr char Armor_Inventory[] = "#armor.inventory";
    static constexpr char Armor_Equipped[] = "#armor.equipped";

    // It shares only "#equip" with "#equipped", so neither can be mistaken for the other.
    static constexpr char EquipmentPart[] = "#equipmentpart.";
    static constexpr char EquipmentPartName[] = "#equipmentpart.name";
    static constexpr char EquipmentPartDescription[] = "#equipmentpart.desc";
    static constexpr char EquipmentPartIcon[] = "#equipmentpart.icon";

    // The "." separates this from both "#abilitytype." and "#abilitytree.", which would otherwise
    // match it too.
    static constexpr char Ability[] = "#ability.";
    static constexpr char AbilityName[] = "#ability.name";
    static constexpr char AbilityDescription[] = "#ability.desc";
    static constexpr char Ability_TypeName[] = "#ability.type";
    static constexpr char Ability_TypeDescription[] = "#ability.typedesc";
    static constexpr char Ability_TypeIcon[] = "#ability.icontype";
    // It stands below "#ability.icontype" here, yet that does not settle the order of replacement;
    // the calls must still take the longer code first.
    static constexpr char AbilityIcon[] = "#ability.icon";

    static constexpr char AbilityType[] = "#abilitytype.";
    static constexpr char AbilityTypeName[] = "#abilitytype.name";
    static constexpr char AbilityTypeDescription[] = "#abilitytype.desc";
    static constexpr char AbilityTypeIcon[] = "#abilitytype.icon";

    static constexpr char AbilityTree[] = "#abilitytree.";
    static constexpr char AbilityTreeName[] = "#abilitytree.name";
    static constexpr char AbilityTreeDescription[] = "#abilitytree.desc";
    static constexpr char AbilityTreeIcon[] = "#abilitytree.icon";

    // Three families begin with these letters: "log", "logtype" and "logtext". Only the "." limits
    // this start to the first.
    static constexpr char Log[] = "#log.";
    static constexpr char LogName[] = "#log.name";
    static constexpr char LogDescription[] = "#log.desc";
    static constexpr char Log_TypeName[] = "#log.type";
    static constexpr char Log_TypeDescription[] = "#log.typedesc";
    static constexpr char Log_TypeIcon[] = "#log.icontype";
    static constexpr char LogIcon[] = "#log.icon";

    static constexpr char LogType[] = "#logtype.";
    static constexpr char LogTypeName[] = "#logtype.name";
    static constexpr char LogTypeDescription[] = "#logtype.desc";
    static constexpr char LogTypeIcon[] = "#logtype.icon";

    // It has no "." and is a code by itself, so a test for "#log." or "#logtype." does not cover a
    // text that holds only this.
    static constexpr char LogText[] = "#logtext";

    // Besides the overlaps of type and icon, this group has short names; "#quest.shortname" and
    // "#quest.shorttype" part after "short" and do not begin each other.
    static constexpr char Quest[] = "#quest.";
    static constexpr char QuestName[] = "#quest.name";
    static constexpr char QuestShortName[] = "#quest.shortname";
    static constexpr char QuestDescription[] = "#quest.desc";
    static constexpr char Quest_TypeName[] = "#quest.type";
    static constexpr char Quest_TypeShortName[] = "#quest.shorttype";
    static constexpr char Quest_TypeDescription[] = "#quest.typedesc";
    static constexpr char Quest_TypeIcon[] = "#quest.icontype";
    static constexpr char QuestIcon[] = "#quest.icon";
    // A search for "#text." does not find this, because its "#" stands before "quest".
    static constexpr char QuestText[] = "#quest.text";

    static constexpr char QuestType[] = "#questtype.";
    static constexpr char QuestTypeName[] = "#questtype.name";
    static constexpr char QuestTypeDescription[] = "#questtype.desc";
    static constexpr char QuestTypeIcon[] = "#questtype.icon";

    // It differs from "#questtype." from the eighth character on, so the two groups need separate
    // tests.
    static constexpr char QuestTask[] = "#questtask.";
    static constexpr char QuestTaskName[] = "#questtask.name";
    static constexpr char QuestTaskDescription[] = "#questtask.desc";
    static constexpr char QuestTaskIcon[] = "#questtask.icon";

    // The longer "#sceneobjecttype." is no match for this start, again because of the ".".
    static constexpr char SceneObject[] = "#sceneobject.";
    static constexpr char SceneObjectName[] = "#sceneobject.name";
    static constexpr char SceneObjectDescription[] = "#sceneobject.desc";
    static constexpr char SceneObjectIcon[] = "#sceneobject.icon";
    static constexpr char SceneObject_TypeName[] = "#sceneobject.type";
    static constexpr char SceneObject_TypeDescription[] = "#sceneobject.typedesc";
    static constexpr char SceneObject_TypeIcon[] = "#sceneobject.icontype";

    static constexpr char SceneObjectType[] = "#sceneobjecttype.";
    static constexpr char SceneObjectTypeName[] = "#sceneobjecttype.name";
    static constexpr char SceneObjectTypeDescription[] = "#sceneobjecttype.desc";
    static constexpr char SceneObjectTypeIcon[] = "#sceneobjecttype.icon";

    // No type codes here, so the endings name, desc and icon can be looked for in any order.
    static constexpr char Shop[] = "#shop.";
    static constexpr char ShopName[] = "#shop.name";
    static constexpr char ShopDescription[] = "#shop.desc";
    static constexpr char ShopIcon[] = "#shop.icon";

    // Three groups and a fourth for the effects' types begin with "#status"; each is told apart by
    // its full word and the ".", so none of their starts covers another.
    static constexpr char StatusValue[] = "#statusvalue.";
    static constexpr char StatusValueName[] = "#statusvalue.name";
    static constexpr char StatusValueDescription[] = "#statusvalue.desc";
    static constexpr char StatusValueIcon[] = "#statusvalue.icon";
    static constexpr char StatusValue_TypeName[] = "#statusvalue.type";
    static constexpr char StatusValue_TypeDescription[] = "#statusvalue.typedesc";
    static constexpr char StatusValue_TypeIcon[] = "#statusvalue.icontype";

    static constexpr char StatusType[] = "#statustype.";
    static constexpr char StatusTypeName[] = "#statustype.name";
    static constexpr char StatusTypeDescription[] = "#statustype.desc";
    static constexpr char StatusTypeIcon[] = "#statustype.icon";

    static constexpr char StatusEffect[] = "#statuseffect.";
    static constexpr char StatusEffectName[] = "#statuseffect.name";
    static constexpr char StatusEffectDescription[] = "#statuseffect.desc";
    static constexpr char StatusEffectIcon[] = "#statuseffect.icon";
    static constexpr char StatusEffect_TypeName[] = "#statuseffect.type";
    static constexpr char StatusEffect_TypeDescription[] = "#statuseffect.typedesc";
    static constexpr char StatusEffect_TypeIcon[] = "#statuseffect.icontype";

    static constexpr char StatusEffectType[] = "#statuseffecttype.";
    static constexpr char StatusEffectTypeName[] = "#statuseffecttype.name";
    static constexpr char StatusEffectTypeDescription[] = "#statuseffecttype.desc";
    static constexpr char StatusEffectTypeIcon[] = "#statuseffecttype.icon";

    // The text is shorter than the constant's name: what an author types is "atkattr", and a
    // search for "#attack" finds none of these.
    static constexpr char AttackAttribute[] = "#atkattr.";
    static constexpr char AttackAttributeName[] = "#atkattr.name";
    static constexpr char AttackAttributeShortName[] = "#atkattr.shortname";
    static constexpr char AttackAttributeDescription[] = "#atkattr.desc";
    static constexpr char AttackAttributeIcon[] = "#atkattr.icon";
    // The "sub" stands directly behind the ".", so "#atkattr.name" is not found in
    // "#atkattr.subname", and no code of this group begins another.
    static constexpr char AttackAttributeSubName[] = "#atkattr.subname";
    static constexpr char AttackAttributeSubShortName[] = "#atkattr.subshortname";
    static constexpr char AttackAttributeSubDescription[] = "#atkattr.subdesc";
    static constexpr char AttackAttributeSubIcon[] = "#atkattr.subicon";

    // The endings match those of `AttackAttribute` one for one, so code that handles one group can
    // handle the other by swapping the start.
    static constexpr char DefenceAttribute[] = "#defattr.";
    static constexpr char DefenceAttributeName[] = "#defattr.name";
    static constexpr char DefenceAttributeShortName[] = "#defattr.shortname";
    static constexpr char DefenceAttributeDescription[] = "#defattr.desc";
    static constexpr char DefenceAttributeIcon[] = "#defattr.icon";
    static constexpr char DefenceAttributeSubName[] = "#defattr.subname";
    static constexpr char DefenceAttributeSubShortName[] = "#defattr.subshortname";
    static constexpr char DefenceAttributeSubDescription[] = "#defattr.subdesc";
    static constexpr char DefenceAttributeSubIcon[] = "#defattr.subicon";

    // Not to be confused with "#actor.class", whose argument is an actor; a search for "#class."
    // does not find that one.
    static constexpr char Class[] = "#class.";
    static constexpr char ClassName[] = "#class.name";
    static constexpr char ClassDescription[] = "#class.desc";
    static constexpr char ClassIcon[] = "#class.icon";

    // The "." keeps this from matching "#combatanttype.", which has a group of its own.
    static constexpr char Combatant[] = "#combatant.";
    static constexpr char CombatantName[] = "#combatant.name";
    static constexpr char CombatantDescription[] = "#combatant.desc";
    static constexpr char CombatantIcon[] = "#combatant.icon";
    static constexpr char Combatant_TypeName[] = "#combatant.type";
    static constexpr char Combatant_TypeDescription[] = "#combatant.typedesc";
    static constexpr char Combatant_TypeIcon[] = "#combatant.icontype";

    static constexpr char CombatantType[] = "#combatanttype.";
    static constexpr char CombatantTypeName[] = "#combatanttype.name";
    static constexpr char CombatantTypeDescription[] = "#combatanttype.desc";
    static constexpr char CombatantTypeIcon[] = "#combatanttype.icon";

    static constexpr char Faction[] = "#faction.";
    static constexpr char FactionName[] = "#faction.name";
    static constexpr char FactionShortName[] = "#faction.shortname";
    static constexpr char FactionDescription[] = "#faction.desc";
    // It begins "#faction.iconbenefit", so that code must be looked for before this one.
    static constexpr char FactionIcon[] = "#faction.icon";
    // The next code puts an "i" before the same word, so neither begins the other.
    static constexpr char FactionSympathy[] = "#faction.sympathy";
    static constexpr char FactionISympathy[] = "#faction.isympathy";
    // It begins "#faction.benefitdesc" and so comes after it. The benefit's short name is no such
    // case, since "short" precedes "benefit".
    static constexpr char Faction_BenefitName[] = "#faction.benefit";
    static constexpr char Faction_BenefitShortName[] = "#faction.shortbenefit";
    static constexpr char Faction_BenefitDescription[] = "#faction.benefitdesc";
    static constexpr char Faction_BenefitIcon[] = "#faction.iconbenefit";

    // The whole word stands before the "." here, while the benefit codes above have the "." in the
    // middle: "#factionbenefit.name" against "#faction.benefit".
    static constexpr char FactionBenefit[] = "#factionbenefit.";
    static constexpr char FactionBenefitName[] = "#factionbenefit.name";
    static constexpr char FactionBenefitDescription[] = "#factionbenefit.desc";
    static constexpr char FactionBenefitIcon[] = "#factionbenefit.icon";

    // This has the same endings as `Quest` except "text", with the same two overlaps to respect.
    static constexpr char ResearchTree[] = "#researchtree.";
    static constexpr char ResearchTreeName[] = "#researchtree.name";
    static constexpr char ResearchTreeShortName[] = "#researchtree.shortname";
    static constexpr char ResearchTreeDescription[] = "#researchtree.desc";
    static constexpr char ResearchTreeIcon[] = "#researchtree.icon";
    static constexpr char ResearchTree_TypeName[] = "#researchtree.type";
    static constexpr char ResearchTree_TypeShortName[] = "#researchtree.shorttype";
    static constexpr char ResearchTree_TypeDescription[] = "#researchtree.typedesc";
    static constexpr char ResearchTree_TypeIcon[] = "#researchtree.icontype";

    static constexpr char ResearchItem[] = "#researchitem.";
    static constexpr char ResearchItemName[] = "#researchitem.name";
    static constexpr char ResearchItemShortName[] = "#researchitem.shortname";
    static constexpr char ResearchItemDescription[] = "#researchitem.desc";
    static constexpr char ResearchItemIcon[] = "#researchitem.icon";
    // Only this group uses "quantity"; it overlaps with no other code here.
    static constexpr char ResearchItemQuantity[] = "#researchitem.quantity";

    static constexpr char ResearchType[] = "#researchtype.";
    static constexpr char ResearchTypeName[] = "#researchtype.name";
    static constexpr char ResearchTypeDescription[] = "#researchtype.desc";
    static constexpr char ResearchTypeIcon[] = "#researchtype.icon";

    // The endings are the same as for `Weapon`, including "inventory" and "equipped"; `AIRuleset`
    // below repeats them once more.
    static constexpr char AIBehaviour[] = "#aibehaviour.";
    static constexpr char AIBehaviourName[] = "#aibehaviour.name";
    static constexpr char AIBehaviourDescription[] = "#aibehaviour.desc";
    static constexpr char AIBehaviourIcon[] = "#aibehaviour.icon";
    static constexpr char AIBehaviour_TypeName[] = "#aibehaviour.type";
    static constexpr char AIBehaviour_TypeDescription[] = "#aibehaviour.typedesc";
    static constexpr char AIBehaviour_TypeIcon[] = "#aibehaviour.icontype";
    static constexpr char AIBehaviour_Inventory[] = "#aibehaviour.inventory";
    static constexpr char AIBehaviour_Equipped[] = "#aibehaviour.equipped";

    static constexpr char AIRuleset[] = "#airuleset.";
    static constexpr char AIRulesetName[] = "#airuleset.name";
    static constexpr char AIRulesetDescription[] = "#airuleset.desc";
    static constexpr char AIRulesetIcon[] = "#airuleset.icon";
    static constexpr char AIRuleset_TypeName[] = "#airuleset.type";
    static constexpr char AIRuleset_TypeDescription[] = "#airuleset.typedesc";
    static constexpr char AIRuleset_TypeIcon[] = "#airuleset.icontype";
    static constexpr char AIRuleset_Inventory[] = "#airuleset.inventory";
    static constexpr char AIRuleset_Equipped[] = "#airuleset.equipped";

    // It shares "#ai" with the two groups above but parts from them at the next letter.
    static constexpr char AIType[] = "#aitype.";
    static constexpr char AITypeName[] = "#aitype.name";
    static constexpr char AITypeDescription[] = "#aitype.desc";
    static constexpr char AITypeIcon[] = "#aitype.icon";

    // The text leaves out the "Battle" of the constant's name, so a test for "#battle." does not
    // cover this group.
    static constexpr char BattleGridCell[] = "#gridcell.";
    static constexpr char BattleGridCellName[] = "#gridcell.name";
    static constexpr char BattleGridCellDescription[] = "#gridcell.desc";
    static constexpr char BattleGridCellIcon[] = "#gridcell.icon";

    // The "*" behind the "#" keeps the statistics apart from the other groups: "#*used.item" does
    // not contain "#item.". They have no constant for their common start, and `Families` leaves
    // them out because no letter follows the "#".
    static constexpr char Statistic_KilledTotal[] = "#*killed.total";
    static constexpr char Statistic_KilledEnemy[] = "#*killed.enemy";

    static constexpr char Statistic_UsedTotal[] = "#*used.total";
    static constexpr char Statistic_UsedItem[] = "#*used.item";

    // The created and gained codes have the same seven endings, so a kind of content added to one
    // belongs in the other as well.
    static constexpr char Statistic_CreatedTotal[] = "#*created.total";
    static constexpr char Statistic_CreatedItem[] = "#*created.item";
    static constexpr char Statistic_CreatedWeapon[] = "#*created.weapon";
    static constexpr char Statistic_CreatedArmor[] = "#*created.armor";
    static constexpr char Statistic_CreatedAIBehaviour[] = "#*created.aibehaviour";
    static constexpr char Statistic_CreatedAIRuleset[] = "#*created.airuleset";
    static constexpr char Statistic_CreatedCraftingRecipe[] = "#*created.craftingrecipe";

    static constexpr char Statistic_GainedTotal[] = "#*gained.total";
    static constexpr char Statistic_GainedItem[] = "#*gained.item";
    static constexpr char Statistic_GainedWeapon[] = "#*gained.weapon";
    static constexpr char Statistic_GainedArmor[] = "#*gained.armor";
    static constexpr char Statistic_GainedAIBehaviour[] = "#*gained.aibehaviour";
    static constexpr char Statistic_GainedAIRuleset[] = "#*gained.airuleset";
    static constexpr char Statistic_GainedCraftingRecipe[] = "#*gained.craftingrecipe";

    static constexpr char Statistic_BattlesTotal[] = "#*battles.total";
    static constexpr char Statistic_BattlesWon[] = "#*battles.won";
    static constexpr char Statistic_BattlesLost[] = "#*battles.lost";
    static constexpr char Statistic_BattlesEscaped[] = "#*battles.escaped";

    // It has no "." and no ending, unlike the other statistics.
    static constexpr char Statistic_Custom[] = "#*custom";

    // `TextHelper::ReplaceActorSpecials` searches for this once and skips its passes when it is
    // absent, so every code below must begin with it or would be missed.
    static constexpr char Actor[] = "#actor.";
    static constexpr char ActorName[] = "#actor.name";
    static constexpr char ActorShortName[] = "#actor.shortname";
    static constexpr char ActorDescription[] = "#actor.desc";
    static constexpr char ActorIcon[] = "#actor.icon";
    // It begins "#actor.classdesc" and "#actor.classicon", which are therefore replaced before it.
    // Its argument is the index of the actor, not the ID of a class.
    static constexpr char Actor_ClassName[] = "#actor.class";
    static constexpr char Actor_ClassShortName[] = "#actor.shortclass";
    static constexpr char Actor_ClassDescription[] = "#actor.classdesc";
    // The word "icon" comes last here, unlike "#area.icontype", so it is "#actor.class" and not
    // "#actor.icon" that begins this code.
    static constexpr char Actor_ClassIcon[] = "#actor.classicon";
    // As with the class, the description and icon codes begin with this one and go first.
    static constexpr char Actor_FactionName[] = "#actor.faction";
    static constexpr char Actor_FactionShortName[] = "#actor.shortfaction";
    static constexpr char Actor_FactionDescription[] = "#actor.factiondesc";
    static constexpr char Actor_FactionIcon[] = "#actor.factionicon";

    // This and the two groups below use only name, desc and icon, so within each of them the order
    // of replacement is free.
    static constexpr char ConsoleType[] = "#consoletype.";
    static constexpr char ConsoleTypeName[] = "#consoletype.name";
    static constexpr char ConsoleTypeDescription[] = "#consoletype.desc";
    static constexpr char ConsoleTypeIcon[] = "#consoletype.icon";

    static constexpr char Difficulty[] = "#difficulty.";
    static constexpr char DifficultyName[] = "#difficulty.name";
    static constexpr char DifficultyDescription[] = "#difficulty.desc";
    static constexpr char DifficultyIcon[] = "#difficulty.icon";

    static constexpr char Language[] = "#language.";
    static constexpr char LanguageName[] = "#language.name";
    static constexpr char LanguageDescription[] = "#language.desc";
    static constexpr char LanguageIcon[] = "#language.icon";

    /// A code of each family of codes that begin with a letter. A family is named by the letters after the "#" and
    /// before any ".", so that a text's "#" and a word that no family's name begins is no code. Every code above is of
    /// one of these families (scripts/check_sources.py holds them to it) but `Variable`, which only marks that a text
    /// may hold a variable's code: "#var" and a key is none.
    static constexpr const char* Families[] = {GameTime,
                                               Date,
                                               Inventory,
                                               Equipped,
                                               BuyPrice,
                                               SellPrice,
                                               CurrentSorting,
                                               PlayerGroup,
                                               Battle,
                                               Wait,
                                               ContentIcon,
                                               ResourcesIcon,
                                               Percent,
                                               X,
                                               Y,
                                               IconSize,
                                               IconWidth,
                                               IconHeight,
                                               Text,
                                               VariableString,
                                               VariableBool,
                                               VariableFloat,
                                               VariableIFloat,
                                               VariableCFloat,
                                               VariableVector3,
                                               Area,
                                               AreaType,
                                               Teleport,
                                               Currency,
                                               Item,
                                               ItemType,
                                               CraftingRecipe,
                                               CraftingType,
                                               Weapon,
                                               Armor,
                                               EquipmentPart,
                                               Ability,
                                               AbilityType,
                                               AbilityTree,
                                               Log,
                                               LogType,
                                               LogText,
                                               Quest,
                                               QuestType,
                                               QuestTask,
                                               SceneObject,
                                               SceneObjectType,
                                               Shop,
                                               StatusValue,
                                               StatusType,
                                               StatusEffect,
                                               StatusEffectType,
                                               AttackAttribute,
                                               DefenceAttribute,
                                               Class,
                                               Combatant,
                                               CombatantType,
                                               Faction,
                                               FactionBenefit,
                                               ResearchTree,
                                               ResearchItem,
                                               ResearchType,
                                               AIBehaviour,
                                               AIRuleset,
                                               AIType,
                                               BattleGridCell,
                                               Actor,
                                               ConsoleType,
                                               Difficulty,
                                               Language};
};

}  // namespace QarnFramework
