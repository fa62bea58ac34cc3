#pragma once
// The info window's text in German or English, UTF-8: what the simulator is
// for, what it leaves out, where the help key and the tutorial are, and two
// closing lines (publisher, where updates are found). Lines end in CR LF.

#include <string>

namespace di1 {

std::string InfoText(bool english);

}  // namespace di1
