# Fails when a source under src/ includes a header that an edition replaces
# with quotes: a quoted include finds the file beside the including source
# first, so the edition's copy would never be used. Such headers are included
# with angle brackets, which search the edition folder first.
# Usage: cmake -DSOURCE_DIR=<tree> -P EditionIncludes.cmake
file(GLOB replaced RELATIVE ${SOURCE_DIR}/editions ${SOURCE_DIR}/editions/*/*)
set(names)
foreach(entry IN LISTS replaced)
  get_filename_component(name ${entry} NAME)
  if(NOT name MATCHES "\\.(c|cc|cpp)$")
    list(APPEND names ${name})
  endif()
endforeach()
list(REMOVE_DUPLICATES names)

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*)
set(offenders)
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    foreach(name IN LISTS names)
      if(line MATCHES "\"${name}\"")
        list(APPEND offenders "${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Headers that editions replace must be included with <...>:\n${report}")
endif()
