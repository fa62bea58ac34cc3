#pragma once
// The panel's input table as JSON, for a front end that does not read C++
// (a web page renders its key map and tooltips from it; the runner's
// `inputs` command prints it):
//   {"inputs": [{"control", "name", "caption", "knobStep", "longPress",
//                "keys": [key names], "german", "english"}, ...],
//    "keys": [{"name", "english", "german", "codes": [virtual key codes]}, ...],
//    "options": [{"control", "name"}, ...]}
// in the table's order, on one line.

#include <string>

namespace di1 {

std::string PanelInputsJson();

}  // namespace di1
