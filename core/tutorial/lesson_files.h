#pragma once
// The tutorial's text resources, compiled into the program from
// resources/lessons: "de/07.txt" and "en/07.txt" are lesson 7 in German and
// English (first line the title, one empty line, then the text), and
// "steps/07.txt" holds the machine-readable twins of its steps
// (core/tutorial/lesson_steps.h). All are UTF-8.

#include <string_view>

namespace di1 {

// The file's bytes, or an empty view when there is no such file.
std::string_view LessonFile(std::string_view name);

}  // namespace di1
