# Writes OUTPUT, a C++ source that holds every file of the lesson folders
# (de/, en/, steps/) as bytes, and the lookup LessonFile(name) declared in
# core/tutorial/lesson_files.h. Run by the build whenever a file changes.
file(GLOB_RECURSE files RELATIVE "${LESSON_DIR}" "${LESSON_DIR}/de/*.txt" "${LESSON_DIR}/en/*.txt"
     "${LESSON_DIR}/steps/*.txt")
list(SORT files)
set(body "// Made by resources/lessons/embed.cmake from resources/lessons; do not edit.\n")
string(APPEND body "#include \"core/tutorial/lesson_files.h\"\n\n#include <array>\n\nnamespace di1 {\nnamespace {\n\n")
set(table "")
set(n 0)
foreach(f IN LISTS files)
  file(READ "${LESSON_DIR}/${f}" hex HEX)
  string(LENGTH "${hex}" len)
  math(EXPR bytes "${len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," chars "${hex}")
  string(APPEND body "constexpr char kFile${n}[] = {${chars}0};\n")
  string(APPEND table "    Entry{\"${f}\", std::string_view(kFile${n}, ${bytes})},\n")
  math(EXPR n "${n} + 1")
endforeach()
string(APPEND body "\nstruct Entry {\n  std::string_view name;\n  std::string_view text;\n};\n\n")
string(APPEND body "constexpr std::array<Entry, ${n}> kFiles = {{\n${table}}};\n\n}  // namespace\n\n")
string(APPEND body "std::string_view LessonFile(std::string_view name) {\n  for (const Entry& e : kFiles)\n    if (e.name == name) return e.text;\n  return {};\n}\n\n}  // namespace di1\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
