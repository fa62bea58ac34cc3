#pragma once
// The display's 12 rows as readable text for screen readers and the
// clipboard: the glyph font's own signs (the degree ring on code 36, the
// triangles, the raised 2) become the Unicode characters that look like
// them; codes outside the font show as '?'.

#include <string>

namespace di1 {
struct Simulator;
}

namespace di1::web {

// Twelve rows of 20 characters, UTF-8, each ending in a line feed.
std::string ReadableScreenText(const Simulator& sim);

// The characters of the field under the cursor, empty when the page has none.
std::string ReadableSelectedField(const Simulator& sim);

}  // namespace di1::web
