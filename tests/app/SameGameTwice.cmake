# Runs the game twice in fresh data folders and fails unless both wrote the same save files,
# apart from the times they carry (each run's clock starts at its own start-up).
# -DHATCHWORKS=<exe> -DASSETS=<dir> -DWORK=<dir> -DFRAMES=<n>
# With -DWINDOW=<display wrapper> the second run draws in a window on that display instead: the
# window must not change the game. Without a display it prints "SKIPPED:".
foreach(run a b)
  file(REMOVE_RECURSE "${WORK}/${run}")
  set(command "${HATCHWORKS}" --headless)
  if(run STREQUAL "b" AND DEFINED WINDOW)
    set(command "${WINDOW}" "${HATCHWORKS}")
  endif()
  execute_process(COMMAND ${command} --fast --frames ${FRAMES} --data-dir "${WORK}/${run}"
                          --assets "${ASSETS}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${rc}")
  endif()
endforeach()
if(DEFINED WINDOW)
  file(READ "${WORK}/b/hatchworks.log" log)
  if(NOT log MATCHES "Window open")
    message("SKIPPED: no X server could be started, so the window run was headless")
    return()
  endif()
endif()

file(GLOB saves RELATIVE "${WORK}/a/Save" "${WORK}/a/Save/*.json")
file(GLOB saves_b RELATIVE "${WORK}/b/Save" "${WORK}/b/Save/*.json")
list(SORT saves)
list(SORT saves_b)
if(NOT saves STREQUAL saves_b)
  message(FATAL_ERROR "the runs wrote different files: [${saves}] and [${saves_b}]")
endif()
if(saves STREQUAL "")
  message(FATAL_ERROR "the runs wrote no save file")
endif()

# Whole seconds since 1970 of this century: ten digits.
set(epoch "[1-4][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
foreach(f IN LISTS saves)
  file(READ "${WORK}/a/Save/${f}" a)
  file(READ "${WORK}/b/Save/${f}" b)
  string(REGEX REPLACE "${epoch}" "<time>" a "${a}")
  string(REGEX REPLACE "${epoch}" "<time>" b "${b}")
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${f} differs between the runs:\n${a}\n${b}")
  endif()
endforeach()
list(LENGTH saves n)
message(STATUS "${n} save files alike: ${saves}")
