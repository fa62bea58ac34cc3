#pragma once
// The info window's text in German or English: what the simulator is for,
// what it leaves out, where the help key and the tutorial are, and two
// closing lines (publisher, where updates are found). Lines end in CR LF.

#include <QString>

namespace di1::desktop {

QString InfoText(bool english);

}  // namespace di1::desktop
