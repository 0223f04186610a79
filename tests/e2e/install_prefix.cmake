# The end-to-end test's own install: the built suite into a fresh prefix, its sample show's random
# series made alike so that the screen can match the export whichever picture the show picks.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DE2E=path/to/tavrin_e2e -P install_prefix.cmake
# Nothing is built here: the build must be complete.

if(EXISTS ${PREFIX})
  # A run that was killed leaves its installed folder read-only.
  execute_process(COMMAND chmod -R u+w ${PREFIX})
  file(REMOVE_RECURSE ${PREFIX})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the install into ${PREFIX} ended with ${code}:\n${output}\n${errors}")
endif()
execute_process(COMMAND ${E2E} --series-alike ${PREFIX}/lib/tavrin/Samples/Demo RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the sample's random series in ${PREFIX} cannot be made alike")
endif()
