# php -l on each of FILES; fails on the first that does not parse.
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${PHP} -l ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${file}: ${out}")
    endif()
endforeach()
list(LENGTH FILES count)
message(STATUS "${count} PHP files parse")
