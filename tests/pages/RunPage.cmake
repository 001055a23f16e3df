# Runs one or more page scripts in lbhost, in order, with a fresh scratch home
# folder shared by the runs, then checks the settings file they left there.
#
#   -DLBHOST=path -DBUNDLE_DIR=folder -DBUNDLE=name -DHOME_DIR=folder
#   -DPAGES=page.js[;page.js...]
#   -DSETTINGS_CONTAINS=text[;text...]   texts the settings file must hold
#   -DSETTINGS_LACKS=text[;text...]      texts it must not hold

file(REMOVE_RECURSE ${HOME_DIR})
file(MAKE_DIRECTORY ${HOME_DIR})

foreach(page IN LISTS PAGES)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${HOME_DIR} --unset=XDG_DATA_HOME
            ${LBHOST} --bundle-dir ${BUNDLE_DIR} --bundle ${BUNDLE} ${page}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${page} failed: ${status}")
  endif()
endforeach()

if(SETTINGS_CONTAINS OR SETTINGS_LACKS)
  set(settings ${HOME_DIR}/.CamDeck/localconfig.xml)
  if(NOT EXISTS ${settings})
    message(FATAL_ERROR "no settings file at ${settings}")
  endif()
  file(READ ${settings} content)
  foreach(text IN LISTS SETTINGS_CONTAINS)
    string(FIND "${content}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "settings file lacks ${text}:\n${content}")
    endif()
  endforeach()
  foreach(text IN LISTS SETTINGS_LACKS)
    string(FIND "${content}" "${text}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "settings file holds ${text}")
    endif()
  endforeach()
endif()
