#pragma once
// The info window's text (core/shell/info_text.h) as the window shows it.

#include <QString>

namespace di1::desktop {

QString InfoText(bool english);

}  // namespace di1::desktop
