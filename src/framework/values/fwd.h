/*
 * Names the value, formula and requirement types ahead of their definitions, so that headers can
 * mention them in references and signatures without including each other. Code that uses a type's
 * members still needs the header that defines it.
 */
#pragma once

namespace QarnFramework {

class EquipmentConditionFormulaNextNode;
class ChanceFormulaNextNode;
class FormulaValueCheck;
class BoolValue;
class CheckGameVariable;
class ColorSetting;
class CombatantRequirement;
class CustomTextCode;
class FloatFader;
class FloatValue;
class Formula;
class FormulaFloat;
class FormulaSelectedData;
class FormulaSelectedDataOrigin;
class FormulaStatusOrigin;
class FormulaString;
class FormulaType;
class FormulaVariableOrigin;
class GameState;
class IRange;
class IStatusChanged;
class IVariableSource;
class Language;
class LanguageContent;
class NumberFormatSettings;
class ObjectRequirement;
class ObjectVariableSetting;
class ObjectVariablesComponent;
class OverrideLanguageContent;
class RandomFloat;
class RandomVector3;
class Range;
class Requirement;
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
// The keyword should match the one in the definition, since a mismatch draws warnings from some
// compilers.
struct FormulaCall;
struct TextFormat;

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

// Has to stand in the namespace of the real class; declared elsewhere it would name a different
// type.
class BaseFormulaStep;

}  // namespace QarnFramework::Formulas::Steps

namespace QarnFramework::Requirements {

class StatusRequirementSelection;

}  // namespace QarnFramework::Requirements
