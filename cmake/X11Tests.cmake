# Tests that need what only a real X server with a window manager shows
# (window ownership, stacking, activation, a whole program as a process).
# Each runs under tools/with-x11.sh, which starts Xvfb and openbox on a free
# display for that test alone; they carry the label "x11". They run one at a
# time and alone: a program that paints late on a loaded machine would take
# typed keys before its window is ready.
#   qm_add_x11_test(NAME name COMMAND program [args...] [WORKING_DIRECTORY dir])
function(qm_add_x11_test)
  cmake_parse_arguments(X11 "" "NAME;WORKING_DIRECTORY" "COMMAND" ${ARGN})
  if(NOT X11_WORKING_DIRECTORY)
    set(X11_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${X11_NAME}
           COMMAND ${PROJECT_SOURCE_DIR}/tools/with-x11.sh ${X11_COMMAND}
           WORKING_DIRECTORY ${X11_WORKING_DIRECTORY})
  set_tests_properties(${X11_NAME} PROPERTIES LABELS x11 TIMEOUT 300 RUN_SERIAL TRUE)
endfunction()

# A program started as its own process under X and worked by a test program
# (x11test's ProgramUser). The test's source finds the program's path in the
# macro DEFINE; the program keeps its settings in a folder of the test's own.
#   qm_add_x11_process_test(NAME name SOURCE file PROGRAM target DEFINE macro
#                           [DEFINITIONS more...])
function(qm_add_x11_process_test)
  cmake_parse_arguments(P "" "NAME;SOURCE;PROGRAM;DEFINE" "DEFINITIONS" ${ARGN})
  add_executable(${P_NAME}_test ${P_SOURCE})
  target_link_libraries(${P_NAME}_test PRIVATE quillmark::x11_testing GTest::gtest_main)
  set(program_path "${P_DEFINE}=\"$<TARGET_FILE:${P_PROGRAM}>\"")
  target_compile_definitions(${P_NAME}_test PRIVATE "${program_path}" ${P_DEFINITIONS})
  add_dependencies(${P_NAME}_test ${P_PROGRAM})
  qm_add_x11_test(NAME ${P_NAME} COMMAND $<TARGET_FILE:${P_NAME}_test>)
  set_tests_properties(${P_NAME} PROPERTIES
    ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/process-home/config")
endfunction()
