#pragma once

namespace QarnFramework {

class BaseHUDSetting;
class CombatantHUDWrapper;
class CombatantSingleHUDInstance;
class DisplayImage;
class HUDClickAction;
class HUDCombatantClickAction;
class HUDElement;
class HUDImageSettings;
class HUDInstance;
class HUDLayoutSettings;
class HUDSetting;
class HUDStatus;
class HUDText;
class HUDToggle;
class HUDWrapper;
class MultiHUDContent;
class NavHUDElementComponent;
class ShortcutLabel;
class ShortcutSlotLayout;
class StatusTextHUD;
class TextHUD;
class TooltipHUDContent;
class TooltipHUDWrapper;
class ValueBar;
struct HUDUpdateKinds;

}  // namespace QarnFramework

namespace QarnFramework::UI {

class CombatantHUDSetting;

}  // namespace QarnFramework::UI
