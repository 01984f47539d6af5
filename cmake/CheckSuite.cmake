# Compares the install folder with the list of what ships (cmake/Suite.cmake):
# fails naming every file that is there but does not ship, and every file
# that ships but is missing.
#   cmake -DSUITE=<folder> -DCONTENTS=<suite-contents.txt> -P CheckSuite.cmake
get_filename_component(SUITE ${SUITE} ABSOLUTE)
file(STRINGS ${CONTENTS} shipped)
file(GLOB present RELATIVE ${SUITE} ${SUITE}/*)
set(extra ${present})
list(REMOVE_ITEM extra ${shipped})
set(missing ${shipped})
list(REMOVE_ITEM missing ${present})
if(extra OR missing)
  list(JOIN extra " " extra)
  list(JOIN missing " " missing)
  message(FATAL_ERROR "${SUITE} does not hold what ships.\n"
                      "Not shipped but there: ${extra}\nShipped but missing: ${missing}")
endif()
list(LENGTH shipped count)
message("${SUITE} holds the ${count} files that ship, and nothing else")
