/*
 * Writes a firmware variable to a stream as its lower-case label text, as Label gives it.
 */
#include "core/device/firmware_vars.h"

#include <ostream>

namespace di1 {

std::ostream& operator<<(std::ostream& out, Var v) { return out << Label(v); }

}  // namespace di1
