# cmake -DDRAW=<zorkolov-draw> -DASSETS=<assets folder> -DOUT=<scratch folder> -P sameassets.cmake
# Draws the pictures afresh and fails unless assets/ holds exactly those bytes, so that
# a change to the drawing code without a redraw, or a picture edited by hand, shows.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${DRAW}" "${OUT}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zorkolov-draw could not draw the pictures into ${OUT} (status ${status}); run it by hand to see why")
endif()
set(stale "")
foreach(name spy.bmp teaser.bmp zorkolov.ico)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ASSETS}/${name}" "${OUT}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")
if(stale)
  list(JOIN stale ", " stale)
  message(FATAL_ERROR "assets/ differs from what the drawing code draws now (${stale}): redraw with the target draw-pictures and commit the pictures")
endif()
