#pragma once
// The application's icon, drawn from its vector source at the usual sizes.

#include <QIcon>

namespace di1::desktop {

QIcon AppIcon();

}  // namespace di1::desktop
