# The suite's install folder ${QM_SUITE_DIR} (build/suite/) holds what a user
# runs and reads, side by side: the programs, libgramcheck.so and the data
# files. Everything else the build makes (tests, benchmarks, build-time
# tools) stays in its own folder under build/, where CMake puts it.
#
#   qm_suite(TARGETS target...)  programs and the shared library, built into
#                                the install folder
function(qm_suite)
  cmake_parse_arguments(SUITE "" "" "TARGETS" ${ARGN})
  if(SUITE_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qm_suite: unknown arguments ${SUITE_UNPARSED_ARGUMENTS}")
  endif()
  foreach(target IN LISTS SUITE_TARGETS)
    set_target_properties(${target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${QM_SUITE_DIR}
      LIBRARY_OUTPUT_DIRECTORY ${QM_SUITE_DIR})
  endforeach()
endfunction()
