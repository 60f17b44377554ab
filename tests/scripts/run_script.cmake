# Runs PROGRAM --script SCRIPT with a fresh drive C under WORK and compares the
# transcript with EXPECTED. The expected file's first line "# exit N" gives the
# exit status. Dravix's cases, and the README's first tries (<stem> ending in
# "_readme"), start with the shipped data folder DATA in place, as an
# installation leaves it. A folder <stem>.before/ beside the script is
# copied into drive C next; every file of a folder <stem>.after/ must then
# equal, byte for byte, the file at the same place in drive C, and no path
# listed in a file <stem>.gone (one a line, relative to drive C) may exist.
# Every DXF file left in drive C must pass DXF_CHECKER (ezdxf's audit). Each
# line of a file <stem>.check names a checker beside DXF_CHECKER and its
# arguments (paths relative to drive C); every one must succeed.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(stem ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drive_c/PawlgGT/Borlex2026)
if((stem MATCHES "^dravix" OR stem MATCHES "_readme$") AND DATA)
  file(COPY ${DATA}/ DESTINATION ${WORK}/drive_c/PawlgGT/Borlex2026)
endif()
# File by file: file(COPY) skips a file whose copy has the same time stamp,
# and a fresh clone gives the shipped file and its replacement the same one.
if(EXISTS ${dir}/${stem}.before)
  file(GLOB_RECURSE before_files RELATIVE ${dir}/${stem}.before ${dir}/${stem}.before/*)
  foreach(f IN LISTS before_files)
    get_filename_component(to_dir ${WORK}/drive_c/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${to_dir})
    file(COPY_FILE ${dir}/${stem}.before/${f} ${WORK}/drive_c/${f})
  endforeach()
endif()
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

if(EXISTS ${dir}/${stem}.after)
  file(GLOB_RECURSE wanted RELATIVE ${dir}/${stem}.after ${dir}/${stem}.after/*)
  foreach(rel ${wanted})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dir}/${stem}.after/${rel} ${WORK}/drive_c/${rel}
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "drive C file ${rel} differs from ${dir}/${stem}.after/${rel}")
    endif()
  endforeach()
endif()

if(EXISTS ${dir}/${stem}.gone)
  file(STRINGS ${dir}/${stem}.gone gone)
  foreach(rel ${gone})
    if(EXISTS ${WORK}/drive_c/${rel})
      message(FATAL_ERROR "drive C file ${rel} exists after the run")
    endif()
  endforeach()
endif()

if(DXF_CHECKER)
  file(GLOB_RECURSE dxf_files ${WORK}/drive_c/*.dxf)
  foreach(dxf ${dxf_files})
    execute_process(COMMAND /usr/bin/python3 ${DXF_CHECKER} ${dxf} --png ${dxf}.png
                    OUTPUT_VARIABLE report RESULT_VARIABLE bad)
    if(bad)
      message(FATAL_ERROR "DXF ${dxf} fails the check:\n${report}")
    endif()
  endforeach()
endif()

if(EXISTS ${dir}/${stem}.check)
  get_filename_component(tools ${DXF_CHECKER} DIRECTORY)
  file(STRINGS ${dir}/${stem}.check checks ENCODING UTF-8)
  foreach(check ${checks})
    if(check MATCHES "^#" OR check STREQUAL "")
      continue()
    endif()
    separate_arguments(args UNIX_COMMAND "${check}")
    list(POP_FRONT args tool)
    execute_process(COMMAND /usr/bin/python3 ${tools}/${tool} ${args}
                    WORKING_DIRECTORY ${WORK}/drive_c
                    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE bad)
    if(bad)
      message(FATAL_ERROR "check \"${check}\" fails:\n${report}")
    endif()
  endforeach()
endif()
