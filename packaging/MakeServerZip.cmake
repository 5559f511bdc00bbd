# Packs the poll scripts (not the publisher's news scripts), the install guide and the privacy page for the
# owner's notice into NAME/ inside OUTPUT.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/${NAME})
file(COPY ${SOURCE}/pollactions.php ${SOURCE}/pollshow.php ${SOURCE}/pollresults.php ${SOURCE}/pollwork.js
    ${SOURCE}/pollheight.js ${SOURCE}/pollhealth.php ${SOURCE}/pollwp.php ${SOURCE}/pollinc ${SOURCE}/lang ${GUIDE} DESTINATION ${WORK}/${NAME})
configure_file(${PRIVACY} ${WORK}/${NAME}/PRIVACY.md COPYONLY)
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip "--mtime=2026-01-01 00:00:00 UTC" ${NAME}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not pack ${OUTPUT}")
endif()
