# Runs the feature-block check (CHECK) on small trees planted under WORK, one tree of one file a case,
# and fails unless the check fails each planted block it must, naming the block, and passes the others.
# Usage: cmake -DCHECK=<FeatureBlocks.cmake> -DWORK=<scratch folder> -P FeatureBlocksTest.cmake
cmake_minimum_required(VERSION 3.25)

# One case a row: the planted file | its #if, one branch after another, each "<directive line> x<lines it
# holds>" | the block the check must report ("<first line>: <length> lines"), or "passes".
set(cases
  "src/base/Planted.cpp                | #if LB_FEATURE_SNAP x7            | 1: 7 lines"
  "src/base/Planted.cpp                | #if LB_FEATURE_SNAP x6            | passes"
  "src/base/Planted.cpp                | #if LB_FEATURE_SNAP x1 / #else x7 | 3: 7 lines"
  "tests/base/Planted.cpp              | #if LB_EDITION_RECORDER x7        | 1: 7 lines"
  "tests/editions/recorder/Planted.cpp | #if LB_EDITION_RECORDER x7        | passes"
  "tests/editions/recorder/Planted.cpp | #if LB_FEATURE_SNAP x7            | 1: 7 lines"
  "tests/base/Planted.h                | #if LB_FEATURE_SNAP x7            | 1: 7 lines"
)

file(REMOVE_RECURSE ${WORK})
set(failures)
set(index 0)
foreach(case IN LISTS cases)
  math(EXPR index "${index} + 1")
  string(REGEX MATCH "^([^ |]+) *\\| *([^|]*[^ |]) *\\| *(.*)$" matched "${case}")
  set(planted ${CMAKE_MATCH_1})
  set(shape ${CMAKE_MATCH_2})
  set(expected ${CMAKE_MATCH_3})

  # The planted file: each branch's directive, then as many lines of code as it holds.
  set(content)
  set(number 0)
  string(REPLACE " / " ";" branches "${shape}")
  foreach(branch IN LISTS branches)
    string(REGEX MATCH "^(.*) x([0-9]+)$" matched "${branch}")
    string(APPEND content "${CMAKE_MATCH_1}\n")
    foreach(line RANGE 1 ${CMAKE_MATCH_2})
      math(EXPR number "${number} + 1")
      string(APPEND content "int planted${number} = ${number};\n")
    endforeach()
  endforeach()
  string(APPEND content "#endif\n")
  set(tree ${WORK}/${index})
  file(WRITE ${tree}/${planted} "${content}")

  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "passes")
    if(NOT result EQUAL 0)
      list(APPEND failures "${case}: the check failed:\n${output}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${case}: the check passed")
  else()
    string(FIND "${output}" "${planted}:${expected}" found)
    if(found EQUAL -1)
      list(APPEND failures "${case}: the check failed without reporting ${planted}:${expected}:\n${output}")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "Planted blocks that the check judged wrongly:\n${report}")
endif()
