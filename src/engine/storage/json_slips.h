#pragma once

namespace Engine {

/// What a hand most likely wrote where the text stops being JSON, told from the text around the place where the
/// parser gave up, `read` bytes in, and the parser's own reason: a comma after a list's last item, a flag in capitals,
/// a text in single quotes, a comma for a decimal point and the like, each with what to write. Nothing where the text
/// shows no slip that is known.
std::optional<std::string> JsonSlipAt(std::string_view text, std::size_t read, std::string_view reason);

/// Where the byte that is no UTF-8 stands, of a text that the parser found ill-formed `read` bytes in: the parser reads
/// on past it to the byte that shows it so. None for another reason.
std::optional<std::size_t> MalformedByteAt(std::string_view text, std::size_t read, std::string_view reason);

}  // namespace Engine
