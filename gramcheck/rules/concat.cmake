# Joins pattern-file parts into one pattern file.
# Usage: cmake -DOUTPUT=<file> -DPARTS=<part|part|...> -P concat.cmake
# Every part is a complete pattern file of its own (so gramcheck-lint can
# check it alone); the joined file keeps the first part's "@format" line and
# drops the others, so it declares its format exactly once.
if(NOT OUTPUT OR NOT PARTS)
  message(FATAL_ERROR "concat.cmake needs OUTPUT and PARTS")
endif()
string(REPLACE "|" ";" PARTS "${PARTS}")
set(joined "")
set(first TRUE)
foreach(part IN LISTS PARTS)
  file(READ "${part}" text)
  get_filename_component(name "${part}" NAME)
  if(first)
    set(first FALSE)
    string(REGEX MATCH "^@format[^\n]*\n" header "${text}")
    if(NOT header)
      message(FATAL_ERROR "${part}: the first line must be the @format line")
    endif()
    set(joined "${header}")
  endif()
  string(REGEX REPLACE "^@format[^\n]*\n" "" text "${text}")
  if(NOT text MATCHES "\n$")
    string(APPEND text "\n")
  endif()
  string(APPEND joined "\n# ---- ${name} ----\n${text}")
endforeach()
# Write through a temporary file so an interrupted build never leaves half a
# pattern file in the install folder.
file(WRITE "${OUTPUT}.tmp" "${joined}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
