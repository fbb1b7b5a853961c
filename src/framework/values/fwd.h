#pragma once

namespace QarnFramework {

class BoolValue;
class CheckGameVariable;
class CombatantRequirement;
class CustomTextCode;
class FloatFader;
class FloatValue;
class FormulaFloat;
class FormulaSelectedData;
class FormulaSelectedDataOrigin;
class FormulaStatusOrigin;
class FormulaString;
class FormulaVariableOrigin;
class GameState;
class IRange;
class IStatusChanged;
class IVariableSource;
class LanguageContent;
class NumberFormatSettings;
class ObjectRequirement;
class ObjectVariableSetting;
class OverrideLanguageContent;
class RandomFloat;
class RandomVector3;
class Range;
class SceneObjectTextCode;
class SelectedDataHandler;
class SimpleCheckGameVariable;
class SimpleCombatantRequirement;
class SimpleVariableCondition;
class StatusRequirement;
class StringValue;
class TextImageContent;
class TextImageDescriptionContent;
class ValueCheck;
class VariableCondition;
class VariableSetter;
class Vector3Value;
struct FormulaCall;
struct TextFormat;

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

class BaseFormulaStep;

}  // namespace QarnFramework::Formulas::Steps

namespace QarnFramework::Requirements {

class StatusRequirementSelection;

}  // namespace QarnFramework::Requirements
