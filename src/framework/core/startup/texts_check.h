#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// The texts of the project's settings and events that a language of the game lacks: a list of texts, one for each
/// language, that stops short of the game's languages, so that the first language's text is shown instead. Each finding
/// names the file, the line of the list and the entry.
class TextsCheck {
public:
    /// The project must be loaded.
    static List<std::string> Run();
    /// The same of an event read from its file, of the lists of texts that the file writes; `named` is what the
    /// findings call it.
    static List<std::string> Event(const Ref<QarnDataFile>& file, Managed& event, const std::string& named);
};

}  // namespace QarnFramework
