#pragma once

namespace QarnFramework {

class GameOverChoice;
class MenuHandler;
class AdvancedContentSorter;
class AssignShortcutMenu;
class BaseCombatantInformationDisplay;
class BaseMenuPart;
class ButtonListMenuItem;
class ChoiceMessage;
class CombatantChoiceLayout;
class CombatantInformationDisplay;
class CombatantMenuPart;
class CombatantSelection;
class ExitChoice;
class GameOverChoice;
class InformationDisplay;
class MainMenuChoice;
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

class DescriptionMenuPart;

}  // namespace QarnFramework::Menu::Parts
