# Fails on a feature or edition block over 6 lines in a .cpp file of src/, editions/ or tests/, or in
# a header of tests/: a branch of an #if on LB_FEATURE_... or, outside tests/editions/, on
# LB_EDITION_... (up to its #elif, #else or #endif) that holds more than 6 lines. A switch wraps a
# declaration or a line or two; anything longer belongs in a file of the feature (cmake/Features.cmake)
# or of the edition, and a test of a setting reads the setting (EditionConfig.h) rather than the
# edition's name.
# Usage: cmake -DSOURCE_DIR=<tree> -P FeatureBlocks.cmake
cmake_minimum_required(VERSION 3.25)
set(limit 6)

# One more line in every open branch.
macro(count_line)
  set(counted)
  foreach(length IN LISTS lengths)
    math(EXPR length "${length} + 1")
    list(APPEND counted ${length})
  endforeach()
  set(lengths ${counted})
endmacro()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/editions/*.cpp
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
set(offenders)
foreach(source IN LISTS sources)
  # The switches counted: an edition's own tests may branch on its name.
  set(switch "LB_(FEATURE|EDITION)_")
  if(source MATCHES "^tests/editions/")
    set(switch "LB_FEATURE_")
  endif()
  file(READ ${SOURCE_DIR}/${source} content)
  if(NOT content MATCHES "${switch}")
    continue()
  endif()
  # One list element a line: the characters that CMake lists treat specially go first.
  string(REGEX REPLACE "[][;\\\\]" "_" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  # Per open #if: whether its switch is tracked, and the first line and length of its current branch.
  set(kinds)
  set(starts)
  set(lengths)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    list(LENGTH kinds depth)
    if(line MATCHES "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|else|endif)")
      set(directive ${CMAKE_MATCH_1})
      if(NOT directive MATCHES "^if" AND depth GREATER 0)
        # The branch that ends here.
        list(POP_BACK kinds kind)
        list(POP_BACK starts start)
        list(POP_BACK lengths length)
        if(kind AND length GREATER limit)
          list(APPEND offenders "${source}:${start}: ${length} lines")
        endif()
      endif()
      if(NOT directive STREQUAL "endif")
        # A new branch: a new #if, or the next branch of the one just ended.
        if(depth GREATER 0 AND directive MATCHES "^if")
          # A nested #if is a line of every enclosing branch.
          count_line()
        endif()
        set(tracked FALSE)
        if(line MATCHES "${switch}" OR (NOT directive MATCHES "^if" AND kind))
          set(tracked TRUE)
        endif()
        list(APPEND kinds ${tracked})
        list(APPEND starts ${number})
        list(APPEND lengths 0)
      endif()
    elseif(depth GREATER 0)
      count_line()
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Feature or edition blocks over ${limit} lines (move them into files of the feature or the "
                      "edition, or key a test on the setting):\n${report}")
endif()
