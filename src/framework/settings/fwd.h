/*
 * Declares language and registry classes for headers that don't need their definitions.
 */
#pragma once

namespace QarnFramework {

class BaseLanguageData;
class BaseRegistry;
class BaseLanguageSettings;
class BaseRegistry;

}  // namespace QarnFramework
