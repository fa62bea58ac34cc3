#pragma once
// How text from outside (a script line, a source's name or line) appears in
// a message of the runner or the assembler: control characters written as
// \xNN, so that an escape sequence in the input cannot work on the terminal,
// and the whole message cut at 120 characters with a note of its length, so
// that a bad argument or name of millions of characters is not echoed whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace di1 {

constexpr size_t kMessageShown = 120;

std::string ShownInMessage(std::string_view message);

}  // namespace di1
