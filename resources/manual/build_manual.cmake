# Makes BIN/Manual and BIN/AnimHelp: copies the pages and makes their pictures.
# Inputs: RUNTIME (Vistrel.dll), TRANSITIONS (the transition picture tool), SOURCE (this folder),
# DEMO (the sample show's script), BIN (the program folder), WORK (a scratch folder).
set(pictures ${BIN}/Manual/pictures)
file(REMOVE_RECURSE ${BIN}/Manual ${BIN}/AnimHelp ${WORK})
file(MAKE_DIRECTORY ${pictures}/transitions ${WORK})
file(COPY ${SOURCE}/Manual/ DESTINATION ${BIN}/Manual)
file(COPY ${SOURCE}/AnimHelp/ DESTINATION ${BIN}/AnimHelp)

# Every screen of a script as pictures/PREFIX-SCENE.png (the export's running number dropped).
function(export_screens script prefix)
  set(out ${WORK}/${prefix})
  execute_process(COMMAND ${RUNTIME} --export ${out} ${script} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The export of ${script} failed: ${error}")
  endif()
  file(GLOB shots ${out}/*.png)
  list(SORT shots)
  set(first TRUE)
  foreach(shot IN LISTS shots)
    get_filename_component(name ${shot} NAME)
    string(REGEX REPLACE "^[0-9]+-" "" scene ${name})
    file(COPY_FILE ${shot} ${pictures}/${prefix}-${scene})
    if(first)
      file(COPY_FILE ${shot} ${pictures}/${prefix}-start.png)
      set(first FALSE)
    endif()
  endforeach()
endfunction()

file(GLOB scenes ${SOURCE}/scenes/*.tvs)
foreach(script IN LISTS scenes)
  get_filename_component(prefix ${script} NAME_WE)
  export_screens(${script} ${prefix})
endforeach()
export_screens(${DEMO} demo)

execute_process(COMMAND ${TRANSITIONS} ${pictures}/transitions-Old.png ${pictures}/transitions-New.png
                        ${pictures}/transitions RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The transition pictures could not be made")
endif()
