/*
 * Wraps the core's info text, read as UTF-8, in a QString.
 */
#include "desktop/info_text.h"

#include "core/shell/info_text.h"

namespace di1::desktop {

QString InfoText(bool english) { return QString::fromStdString(di1::InfoText(english)); }

}  // namespace di1::desktop
