# Packs the WordPress plugin as WordPress's Plugins screen takes it: one folder, quorvex-polls/, inside OUTPUT.
# The plugin's own header must carry the version the zip is named after.
file(READ ${SOURCE}/quorvex-polls.php header LIMIT 2000)
if(NOT header MATCHES "\n \\* Version: +${VERSION}\n")
    message(FATAL_ERROR "${SOURCE}/quorvex-polls.php: the Version header is not ${VERSION}")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE} DESTINATION ${WORK})
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip "--mtime=2026-01-01 00:00:00 UTC" quorvex-polls
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not pack ${OUTPUT}")
endif()
