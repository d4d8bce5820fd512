# Started where there is no display at all, or where the display named cannot
# be reached, the window program says so and fails at once.
cmake_minimum_required(VERSION 3.25)
foreach(display "" ":97")
  set(environment --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=DISPLAY)
  if(display)
    list(APPEND environment DISPLAY=${display})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
  if(rc EQUAL 0 OR rc MATCHES "timeout" OR NOT err MATCHES "display")
    message(FATAL_ERROR "DISPLAY='${display}': exit '${rc}', stderr:\n${err}")
  endif()
  message(STATUS "DISPLAY='${display}': exit '${rc}', stderr: ${err}")
endforeach()
