#pragma once

namespace QarnFramework {

/// The starting value of a localized text: `text` once for each language of the project.
List<std::string> PerLanguage(const std::string& text = {});

}  // namespace QarnFramework
