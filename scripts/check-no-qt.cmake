# Fails when any source under CORE_DIR includes a Qt header (the core, and
# the runner in cli/, are built without Qt).
file(GLOB_RECURSE files "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
foreach(f IN LISTS files)
  file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
  if(hits)
    message(FATAL_ERROR "${CORE_DIR} must not include Qt headers: ${f}: ${hits}")
  endif()
endforeach()
