# Fails when a plug-in module defines a class (or Class::operation) of a feature its edition lacks,
# or misses one of a feature it has. The names come from the CLASSES of cmake/Features.cmake and are
# looked up in the module's full symbol table (its hidden symbols included), demangled.
# Usage: cmake -DNM=<nm> -DMODULE=<module> "-DPRESENT=<FEATURE=name;...>" "-DABSENT=<FEATURE=name;...>"
#        -P EditionSymbols.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/NmLines.cmake)
nm_lines(${MODULE} "-C;--defined-only" symbols)

# The symbols that belong to `name`: its members, or the operation and what is local to it.
function(symbols_of name out)
  string(REGEX REPLACE "([.+*?^$()|\\\\])" "\\\\\\1" pattern "${name}")
  set(found ${symbols})
  list(FILTER found INCLUDE REGEX "(^|[^A-Za-z0-9_])${pattern}(::|\\(|$| )")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(failures)
foreach(entry IN LISTS ABSENT)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 feature)
  list(GET pair 1 name)
  symbols_of(${name} found)
  if(found)
    list(GET found 0 example)
    list(LENGTH found count)
    list(APPEND failures "${name} of feature ${feature}, which the edition lacks: ${count} symbols, as\n  ${example}")
  endif()
endforeach()
foreach(entry IN LISTS PRESENT)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 feature)
  list(GET pair 1 name)
  symbols_of(${name} found)
  if(NOT found)
    list(APPEND failures "${name} of feature ${feature}, which the edition has: not defined")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${MODULE}:\n${report}")
endif()
