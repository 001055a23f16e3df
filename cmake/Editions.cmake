# One source tree, three plug-in modules. An edition is built from the common
# source list with every file of its edition folder swapped in for the common
# file of the same name; its folder comes first on the include path, so its
# headers (EditionConfig.h above all) replace the common ones as well.

set(LB_SRC_DIR ${CMAKE_SOURCE_DIR}/src)
set(LB_COMMON_INCLUDE_DIRS
  ${LB_SRC_DIR}/base
  ${LB_SRC_DIR}/base/win
  ${LB_SRC_DIR}/macLensBridge
  ${LB_SRC_DIR}/macLensBridge/SocketDebug)

# Each edition folder holds a short list, Edition.cmake, of what its build takes otherwise than
# the common lists (all empty when not set; the camera edition has no folder):
#   LB_EDITION_SOURCES_LEFT_OUT   common sources it leaves out, relative to src/
#   LB_EDITION_SOURCES_ADDED      its own further sources, relative to its folder
#   LB_EDITION_SHARED_SOURCES     variants outside the common list that editions share, relative to src/
#   LB_EDITION_ENGINE             its build of the stand-in engine (default: the common one)
#   LB_EDITION_BUNDLE_LIBRARIES   further libraries its bundle carries
#   LB_EDITION_LINK_LIBRARIES     libraries of its bundle that its module links by name (found beside
#                                 the module through the run path $ORIGIN)
#   LB_EDITION_TESTS_LEFT_OUT     common test files it leaves out, relative to tests/
#   LB_EDITION_TESTS_ADDED        its own further test files, relative to tests/editions/<folder>
#                                 (../Name: a test file of tests/editions/ that the editions naming
#                                 it share)
# Files of the edition folder replace common sources of the same name, and files of
# tests/editions/<folder> common test files of the same name.

# Swaps in the file of the same name from `replacement_dir` for each entry of `list` (relative to
# `base_dir`), leaving out the entries of `left_out`.
function(lb_swap_by_name out list base_dir replacement_dir left_out)
  set(result)
  foreach(entry IN LISTS list)
    get_filename_component(name ${entry} NAME)
    if(entry IN_LIST left_out)
      continue()
    elseif(replacement_dir AND EXISTS ${replacement_dir}/${name})
      list(APPEND result ${replacement_dir}/${name})
    else()
      list(APPEND result ${base_dir}/${entry})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Resolves the common source list for an edition folder (empty for the camera edition).
function(lb_edition_sources out edition_dir left_out added shared)
  lb_swap_by_name(result "${LB_COMMON_SOURCES}" ${LB_SRC_DIR} "${edition_dir}" "${left_out}")
  foreach(entry IN LISTS added)
    list(APPEND result ${edition_dir}/${entry})
  endforeach()
  foreach(entry IN LISTS shared)
    list(APPEND result ${LB_SRC_DIR}/${entry})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# lb_add_edition(Key ModuleName EditionDir): the edition's object library
# lb_<key> (linked by its module and its test executable) and its module,
# laid out as the bundle folder <ModuleName>.plugin in the build tree.
function(lb_add_edition key module edition_dir)
  string(TOLOWER ${key} lower)
  set(LB_EDITION_SOURCES_LEFT_OUT)
  set(LB_EDITION_SOURCES_ADDED)
  set(LB_EDITION_SHARED_SOURCES)
  set(LB_EDITION_ENGINE ${LB_ENGINE})
  set(LB_EDITION_BUNDLE_LIBRARIES)
  set(LB_EDITION_LINK_LIBRARIES)
  set(LB_EDITION_TESTS_LEFT_OUT)
  set(LB_EDITION_TESTS_ADDED)
  if(edition_dir)
    include(${edition_dir}/Edition.cmake)
    get_filename_component(folder ${edition_dir} NAME)
    set_property(GLOBAL PROPERTY LB_${key}_TEST_FOLDER ${folder})
  endif()
  set_property(GLOBAL PROPERTY LB_${key}_ENGINE ${LB_EDITION_ENGINE})
  set_property(GLOBAL PROPERTY LB_${key}_TESTS_LEFT_OUT ${LB_EDITION_TESTS_LEFT_OUT})
  set_property(GLOBAL PROPERTY LB_${key}_TESTS_ADDED ${LB_EDITION_TESTS_ADDED})
  lb_edition_sources(sources "${edition_dir}" "${LB_EDITION_SOURCES_LEFT_OUT}" "${LB_EDITION_SOURCES_ADDED}"
                     "${LB_EDITION_SHARED_SOURCES}")
  set(objects lb_${lower})
  add_library(${objects} OBJECT ${sources})
  if(edition_dir)
    target_include_directories(${objects} PUBLIC ${edition_dir})
  endif()
  target_include_directories(${objects} PUBLIC ${LB_COMMON_INCLUDE_DIRS})
  target_compile_definitions(${objects} PUBLIC LB_EDITION_${key}=1)
  target_link_libraries(${objects} PUBLIC lb_warnings ${LB_COMMON_LIBRARIES} ${LB_EDITION_LINK_LIBRARIES})

  set(bundle ${CMAKE_BINARY_DIR}/${module}.plugin)
  add_library(${module} MODULE $<TARGET_OBJECTS:${objects}>)
  target_link_libraries(${module} PRIVATE ${LB_COMMON_LIBRARIES} ${LB_EDITION_LINK_LIBRARIES})
  if(LB_EDITION_LINK_LIBRARIES)
    # The copies in the bundle, through the module's own folder; the stand-in platform library stays
    # where the build put it.
    set_target_properties(${module} PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                          INSTALL_RPATH "$ORIGIN;$<TARGET_FILE_DIR:lb_appkit>")
  endif()
  set(exports ${CMAKE_SOURCE_DIR}/cmake/ModuleExports.map)
  target_link_options(${module} PRIVATE -Wl,--version-script=${exports})
  set_target_properties(${module} PROPERTIES LINK_DEPENDS ${exports})
  if(NOT LB_SANITIZE)
    # Sanitizer runtimes come with the host executable, not the module.
    target_link_options(${module} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${module} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${bundle})
  # version.xml beside the module lists the version of each file of the bundle.
  set(LB_VERSION_MODULE ${module})
  set(LB_VERSION_TEXT "${PROJECT_VERSION_MAJOR}, ${PROJECT_VERSION_MINOR}, ${PROJECT_VERSION_PATCH}, 0")
  configure_file(${LB_SRC_DIR}/macLensBridge/version.xml.in ${bundle}/version.xml @ONLY)
  # The bundle carries its edition's engine build (and further libraries) beside the module, as
  # the plug-in looks for them in its own folder at run time.
  # The copy follows every rebuild of the library, not only of the module.
  set(copies)
  set(libraries ${LB_EDITION_ENGINE} ${LB_BUNDLE_LIBRARIES} ${LB_EDITION_BUNDLE_LIBRARIES})
  set_property(GLOBAL PROPERTY LB_${key}_BUNDLE_LIBRARIES ${libraries})
  foreach(runtime IN LISTS libraries)
    get_target_property(name ${runtime} OUTPUT_NAME)
    if(NOT name)
      set(name ${runtime})
    endif()
    set(copy ${bundle}/${CMAKE_SHARED_LIBRARY_PREFIX}${name}${CMAKE_SHARED_LIBRARY_SUFFIX})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${runtime}> ${copy}
      DEPENDS ${runtime}
      VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  # The dialog client, which the plug-in starts from the bundle's depends folder.
  set(runner ${bundle}/depends/DialogRunner)
  add_custom_command(OUTPUT ${runner}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}/depends
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:DialogRunner> ${runner}
    DEPENDS DialogRunner
    VERBATIM)
  list(APPEND copies ${runner})
  add_custom_target(${module}_libraries ALL DEPENDS ${copies})
  add_dependencies(${module} ${module}_libraries)
  set_property(GLOBAL APPEND PROPERTY LB_EDITIONS ${key})
  set_property(GLOBAL APPEND PROPERTY LB_MODULES ${module})
endfunction()
