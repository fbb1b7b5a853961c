#pragma once

#include "framework/core/data/xml_parser.h"

namespace QarnFramework {

/// The first of the reader's mismatches that puts it out of step: a closing tag that belongs to an element opened
/// further out, so that the element that it ends was never closed. The reader takes every closing tag for the end of
/// the object it reads, and from there on reads each later object one level off; whatever it tells after this one
/// follows from it. A closing tag of a name that nothing open has (a misspelt one) ends its object in step.
std::optional<XMLFault> FirstOutOfStep(std::string_view text, const std::vector<XMLFault>& mismatches);

}  // namespace QarnFramework
