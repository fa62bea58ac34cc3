#include "core/lcd/field_cursor.h"

#include "core/simulator.h"

// Placeholder until the field cursor lands.
namespace di1 {
void UpdateFieldCursor(Simulator&) {}
}  // namespace di1
