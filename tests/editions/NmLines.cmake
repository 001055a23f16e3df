# nm_lines(file options out): the lines that `${NM} <options> <file>` prints, one list entry each
# (brackets and semicolons, which would nest or split the list, read as spaces); fails the script
# when nm cannot read the file.
function(nm_lines file options out)
  execute_process(COMMAND ${NM} ${options} ${file}
    OUTPUT_VARIABLE table RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} cannot read ${file}: ${error}")
  endif()
  string(REGEX REPLACE "[][;]" " " table "${table}")
  string(REGEX REPLACE "\n$" "" table "${table}")
  string(REPLACE "\n" ";" lines "${table}")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()
