# Runs COMMAND and passes only when it exits with STATUS and its standard
# error matches PATTERN.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${result}; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "${PATTERN}")
  message(FATAL_ERROR "standard error does not match \"${PATTERN}\":\n${errors}")
endif()
