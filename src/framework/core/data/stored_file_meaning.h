#pragma once

namespace QarnFramework {

/// The meaning, for the data reference, of a component's `serialize_settings` key, which carries its data-object
/// `settings` through a scene file or a copy of its object.
inline constexpr std::string_view kStoredSettingsMeaning =
    "`settings` as a data file, written when the object is stored or copied; when present as it loads, it is read "
    "into `settings` in place of what `settings` holds.";

}  // namespace QarnFramework
