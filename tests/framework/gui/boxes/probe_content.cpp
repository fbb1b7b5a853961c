/*
 * Defines both probe classes and lists `tooltip` among the content's held references.
 */
#include "framework/gui/boxes/probe_content.h"

namespace QarnFramework {

QARN_CLASS(ProbeChoice, Managed) {}

QARN_CLASS(ProbeContent, GUIBoxContent) {
    QARN_HOLDS(tooltip);
}

}  // namespace QarnFramework
