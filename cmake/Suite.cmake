# The suite's install folder ${QM_SUITE_DIR} (build/suite/) holds what a user
# runs and reads, side by side, and nothing else: the programs,
# libgramcheck.so and the data files. Everything else the build makes
# (tests, benchmarks, build-time tools such as gramcheck-lint) stays in its
# own folder under build/, where CMake puts it.
#
#   qm_suite(TARGETS target...)  programs and the shared library, built into
#                                the install folder
#   qm_suite(FILES file...)      data files that their own rules write into
#                                the install folder (full paths)
#
# Whatever is named here is listed in <build>/suite-contents.txt; the test
# suite_holds_what_ships compares the install folder with that list.
function(qm_suite)
  cmake_parse_arguments(SUITE "" "" "TARGETS;FILES" ${ARGN})
  if(SUITE_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qm_suite: unknown arguments ${SUITE_UNPARSED_ARGUMENTS}")
  endif()
  foreach(target IN LISTS SUITE_TARGETS)
    set_target_properties(${target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${QM_SUITE_DIR}
      LIBRARY_OUTPUT_DIRECTORY ${QM_SUITE_DIR})
    set_property(GLOBAL APPEND PROPERTY QM_SUITE_CONTENTS "$<TARGET_FILE_NAME:${target}>")
  endforeach()
  foreach(file IN LISTS SUITE_FILES)
    get_filename_component(folder ${file} DIRECTORY)
    if(NOT folder STREQUAL QM_SUITE_DIR)
      message(FATAL_ERROR "qm_suite: ${file} is not in the install folder ${QM_SUITE_DIR}")
    endif()
    get_filename_component(name ${file} NAME)
    set_property(GLOBAL APPEND PROPERTY QM_SUITE_CONTENTS ${name})
  endforeach()
endfunction()

# Writes the list of what the install folder holds and adds its test. Called
# once, after every folder is added.
function(qm_suite_finish)
  get_property(contents GLOBAL PROPERTY QM_SUITE_CONTENTS)
  string(REPLACE ";" "\n" lines "${contents}")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/suite-contents.txt CONTENT "${lines}\n")
  if(QM_BUILD_TESTS)
    add_test(NAME suite_holds_what_ships
      COMMAND ${CMAKE_COMMAND} -DSUITE=${QM_SUITE_DIR} -DCONTENTS=${CMAKE_BINARY_DIR}/suite-contents.txt
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckSuite.cmake)
  endif()
endfunction()
