/*
 * Declares the interface's class names without their definitions, so that headers can mention
 * these types without including each other. This keeps include cycles away and spares files a
 * rebuild when a class they only name changes.
 */
#pragma once

namespace QarnFramework {

// These types are incomplete here, which is enough for references, pointers and function
// signatures. Code that derives from one, creates it or uses its members has to include its own
// header, as the sources of the input rows do for GUIBox and MultiContent.
class AINotification;
class AbilityNotification;
class AddBackButton;
class AddCancelButton;
class BackgroundImage;
class BaseImage;
class BaseLabel;
class ButtonSettings;
class ChoiceCircleInterpolation;
class ChoiceContent;
class ChoiceIconSettings;
class ChoicePositionSetting;
class ChoiceSkin;
class CombatantNamesDisplay;
class ConsoleHandler;
class ConsoleTextAI;
class ConsoleTextActionPreview;
class ConsoleTextActionSimple;
class ConsoleTextActionSingle;
class ConsoleTextCombatant;
class ConsoleTextCrafting;
class ConsoleTextInventory;
class ConsoleTextActionPreview;
class ConsoleTextLearning;
class ConsoleTextLevelUp;
class ConsoleTextResearchItem;
class ConsoleTextStatusEffect;
class ConsoleTextStatusValue;
class ContentButton;
class ContentLayout;
class CursorChange;
class CursorInput;
class CursorSettings;
class CustomChoiceCall;
class CustomChoiceSkin;
class DefaultButtonSettings;
class DialogueContent;
class DragHandler;
class DragInfo;
class FadeColorSettings;
class FlyingText;
class FlyingTextPositionIndex;
class FlyingTextPositionSettings;
class GUIBaseLayout;
class GUIBox;
class GUIBoxButtons;
class GUIBoxContent;
class GUIBoxSetting;
class GUIBoxSkins;
class GUILayoutSelection;
class HeaderContent;
class HeaderSettings;
class HeaderTexts;
class IChoice;
class IPortrait;
class IQuantityCallback;
class IconInfo;
class IconSizeSetting;
class ImageFader;
class ImageLabel;
class InactiveColor;
class InfoBoxChoice;
class MarkNewContentSettings;
class MenuAudioClips;
class MenuControls;
class MenuSettings;
class ModelViewBackgroundSettings;
class ModelViewCameraSettings;
class ModelViewCombatant;
class ModelViewInstance;
class ModelViewSettings;
class MultiContent;
class MultiContentIcon;
class NewUIButtonSettings;
class NewUIChoiceButtonEvents;
class NewUISettings;
class PageKeys;
class PlaceCustomChoiceSkin;
class PlayerGroupNotifications;
class PortraitPosition;
class QarnGUILayer;
class QuantityQuestionChoice;
class QuantityTextSettings;
class QuestionChoice;
class ScreenFader;
class TextFormatSetting;
class TitleHeaderTexts;
class TooltipHandler;
class TooltipSettings;
class TypeImagePortrait;
class Vector2Fader;
class YesNoChoiceButtons;
// The keyword should agree with the definition: the language accepts either, but some compilers
// warn, and MSVC puts it into linked names.
struct TypingState;

}  // namespace QarnFramework

namespace QarnFramework::UI {

// Declared in the nested namespace because the same name one level up would be a different type.
class GUIBaseLayoutSettings;

}  // namespace QarnFramework::UI
