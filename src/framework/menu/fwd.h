#pragma once

namespace QarnFramework {

class AdvancedContentSorter;
class AssignShortcutMenu;
class BaseCombatantInformationDisplay;
class BaseMenuPart;
class ButtonListMenuItem;
class ChoiceMessage;
class CombatantChoiceLayout;
class ExitChoice;
class MainMenuChoice;
class MenuActionSetting;
class MenuScreen;
class QuantityCall;
class QuantityData;
class QuantityDefault;
class QuantitySelection;
class SortOption;
class SortingOptionSettings;
class SubMenu;

}  // namespace QarnFramework
