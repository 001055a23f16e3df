# Fails when a plug-in module's dynamic symbol table defines anything but the
# three entry points, or when a library of its bundle defines nothing or a name
# outside the engine interface (MX_ and the MXSim_ control interface) and the
# render library's (PX_).
# Usage: cmake -DNM=<nm> "-DMODULES=<module;...>" "-DLIBRARIES=<library;...>" -P ModuleExports.cmake
cmake_minimum_required(VERSION 3.25)
set(entry_points NP_GetEntryPoints NP_Initialize NP_Shutdown)

include(${CMAKE_CURRENT_LIST_DIR}/NmLines.cmake)

function(defined_symbols file out)
  nm_lines(${file} "-D;--defined-only;-P" lines)
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ ]+" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

set(failures)
foreach(module IN LISTS MODULES)
  defined_symbols(${module} names)
  set(extra ${names})
  list(REMOVE_ITEM extra ${entry_points})
  if(extra)
    list(JOIN extra "\n  " report)
    list(APPEND failures "${module} exports more than its entry points:\n  ${report}")
  endif()
  foreach(entry IN LISTS entry_points)
    if(NOT entry IN_LIST names)
      list(APPEND failures "${module} does not export ${entry}")
    endif()
  endforeach()
endforeach()

foreach(library IN LISTS LIBRARIES)
  defined_symbols(${library} names)
  set(foreign ${names})
  list(FILTER foreign EXCLUDE REGEX "^(MX(Sim)?|PX)_")
  if(NOT names)
    list(APPEND failures "${library} exports nothing")
  elseif(foreign)
    list(JOIN foreign "\n  " report)
    list(APPEND failures "${library} exports names outside its interface:\n  ${report}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
