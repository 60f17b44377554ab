# Runs PROGRAM --script SCRIPT with a fresh drive C under WORK and compares the
# transcript with EXPECTED. The expected file's first line "# exit N" gives the
# exit status.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drive_c/PawlgGT/Borlex2026)
set(ENV{BORLEX_DRIVE_C} ${WORK}/drive_c)
execute_process(COMMAND ${PROGRAM} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
string(REGEX MATCH "^# exit ([0-9]+)\n" header "${expected}")
set(want_rc ${CMAKE_MATCH_1})
string(REGEX REPLACE "^# exit [0-9]+\n" "" expected "${expected}")
if(NOT "${out}" STREQUAL "${expected}")
  file(WRITE ${WORK}/actual.txt "${out}")
  message(FATAL_ERROR "transcript differs from ${EXPECTED}; actual in ${WORK}/actual.txt:\n${out}")
endif()
if(NOT "${rc}" STREQUAL "${want_rc}")
  message(FATAL_ERROR "exit status ${rc}, expected ${want_rc}")
endif()
