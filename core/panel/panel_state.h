#pragma once
// What the front panel itself remembers between events.

namespace di1 {

struct PanelState {
  // A long press of UP or DN has acted (the cursor went to line 3); the
  // click that ends the press then does nothing else.
  bool longPress = false;
};

}  // namespace di1
