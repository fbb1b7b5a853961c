/*
 * Forward declarations of the menu classes, so that headers can name them in a Ref or a signature
 * without including their definitions; code that uses their members still needs the full headers.
 */
#pragma once

namespace QarnFramework {

class AdvancedContentSorter;
class AssignShortcutMenu;
class BaseCombatantInformationDisplay;
class BaseMenuPart;
class ButtonListMenuItem;
class ChoiceMessage;
class CombatantChoiceLayout;
class CombatantInformationDisplay;
class CombatantSelection;
class ExitChoice;
class GameOverChoice;
class GroupMenuItem;
class InformationDisplay;
class MainMenuChoice;
class ManagerMenuItem;
class MenuActionSetting;
class MenuHandler;
class MenuScreen;
class QuantityCall;
class QuantityData;
class QuantityDefault;
class QuantitySelection;
class SortOption;
class SortingOptionSettings;
class SubMenu;
class TypeSorter;

}  // namespace QarnFramework

namespace QarnFramework::Menu::Parts {

class ButtonListMenuPart;
class CombatantMenuPart;
class DescriptionMenuPart;
class GroupCombatantMenuPart;
class InformationMenuPart;
class InventoryExchangeItemBox;
class InventoryExchangeMenuPart;
class ManagerMenuPart;
// Sits in the Parts namespace, unlike ButtonListMenuItem, GroupMenuItem and ManagerMenuItem above,
// so code outside has to qualify it.
class MenuListMenuItem;
class MenuListMenuPart;
class MenuUserMenuPart;
class OptionsMenuPart;
class PagedCombatantMenuPart;
class SelectingCombatantMenuPart;

}  // namespace QarnFramework::Menu::Parts
