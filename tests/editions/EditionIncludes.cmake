# Fails on three faults of the files that editions and features replace:
# - a file that another takes the place of in some edition (REPLACEMENTS, written by the configure:
#   "replaced  replacement" a line) whose first comment does not name that replacement;
# - a quoted include of a header that an edition replaces: a quoted include finds the file beside the
#   including source first, so the edition's header would never be used; such headers are included
#   with angle brackets, which search the edition's folder first;
# - an angle-bracket include of a header of the tree that nothing replaces, which reads as if an
#   edition could.
# The generated EditionFeatures.h, a header of each edition's own, counts as replaced.
# Usage: cmake -DSOURCE_DIR=<tree> -DREPLACEMENTS=<file> -P EditionIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(offenders)

file(STRINGS ${REPLACEMENTS} pairs)
set(replaced_headers EditionFeatures.h)
foreach(pair IN LISTS pairs)
  string(REGEX MATCH "^([^ ]+)  ([^ ]+)$" matched "${pair}")
  set(replaced ${CMAKE_MATCH_1})
  set(replacement ${CMAKE_MATCH_2})
  if(replaced MATCHES "\\.h$")
    get_filename_component(name ${replaced} NAME)
    list(APPEND replaced_headers ${name})
  endif()
  # The first comment: the first run of lines that begin with //.
  file(STRINGS ${SOURCE_DIR}/${replaced} lines)
  set(comment)
  set(started FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^//")
      set(started TRUE)
      string(APPEND comment "${line}\n")
    elseif(started)
      break()
    endif()
  endforeach()
  string(FIND "${comment}" "${replacement}" found)
  if(found EQUAL -1)
    list(APPEND offenders "${replaced}: its first comment does not say that ${replacement} replaces it")
  endif()
endforeach()
list(REMOVE_DUPLICATES replaced_headers)

file(GLOB_RECURSE tree_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.def
     ${SOURCE_DIR}/editions/*.h ${SOURCE_DIR}/tests/*.h)
set(headers)
foreach(header IN LISTS tree_headers)
  get_filename_component(name ${header} NAME)
  list(APPEND headers ${name})
endforeach()
list(REMOVE_DUPLICATES headers)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/* ${SOURCE_DIR}/editions/*.cpp
     ${SOURCE_DIR}/editions/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(bracket ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(bracket STREQUAL "\"" AND name IN_LIST replaced_headers)
      list(APPEND offenders "${source}: ${line} (a header that an edition replaces, to be included with <...>)")
    elseif(bracket STREQUAL "<" AND name IN_LIST headers AND NOT name IN_LIST replaced_headers)
      list(APPEND offenders "${source}: ${line} (a header that nothing replaces, to be included with \"...\")")
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Replaced files and their includes:\n${report}")
endif()
