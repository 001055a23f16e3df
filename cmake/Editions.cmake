# One source tree, three plug-in modules. An edition is built from the common
# source list with every file of its edition folder swapped in for the common
# file of the same name; its folder comes first on the include path, so its
# headers (EditionSettings.h above all) replace the common ones as well.

set(LB_SRC_DIR ${CMAKE_SOURCE_DIR}/src)
# The description every edition's plug-in gives the browser.
set(LB_PLUGIN_DESCRIPTION "LensBridge for Mac OS X")
set(LB_COMMON_INCLUDE_DIRS
  ${LB_SRC_DIR}/base
  ${LB_SRC_DIR}/base/win
  ${LB_SRC_DIR}/macLensBridge
  ${LB_SRC_DIR}/macLensBridge/SocketDebug)

# An edition's list of what its build takes otherwise than the common lists, Edition.cmake in its
# folder (cmake/CameraEdition.cmake for the camera edition, which has no folder); all empty when not set:
#   LB_EDITION_FEATURES           its features (cmake/Features.cmake): it builds their files and leaves
#                                 out those of the features it lacks; a name Features.cmake does not
#                                 declare fails the configure
#   LB_EDITION_SOURCES_LEFT_OUT   common sources it leaves out as it does their operation another
#                                 way, relative to src/
#   LB_EDITION_SOURCES_ADDED      its own further sources, relative to its folder
#   LB_EDITION_ENGINE             its build of the stand-in engine (default: the common one)
#   LB_EDITION_BUNDLE_LIBRARIES   further libraries its bundle carries
#   LB_EDITION_LINK_LIBRARIES     libraries of its bundle that its module links by name (found beside
#                                 the module through the run path $ORIGIN)
#   LB_EDITION_TESTS_LEFT_OUT     common test files it leaves out, relative to tests/
#   LB_EDITION_TESTS_ADDED        its own further test files, relative to tests/editions/<folder>
# Files of the edition folder replace common sources and feature files of the same name, and files of
# tests/editions/<folder> (the camera edition's: tests/editions/camera) common test files of the same
# name. The build writes the resolved list to <build>/<ModuleName>.sources.txt and the feature
# switches to the edition's EditionFeatures.h.
include(${CMAKE_CURRENT_LIST_DIR}/Features.cmake)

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

# Fails the configure for a feature name that cmake/Features.cmake does not declare.
function(lb_check_features key features)
  get_property(known GLOBAL PROPERTY LB_FEATURES)
  foreach(feature IN LISTS features)
    if(NOT feature IN_LIST known)
      list(JOIN known " " names)
      message(FATAL_ERROR "The ${key} edition names the feature ${feature}, which cmake/Features.cmake "
                          "does not declare (it declares ${names})")
    endif()
  endforeach()
endfunction()

# The files of `kind` (SOURCES or TESTS) that an edition with `features` builds, relative to the tree:
# those of its features and the _WITHOUT files of the features it lacks, in the order of
# Features.cmake. `left_out` gets the others, each with its reason. The optional fifth argument gets,
# for each file built, the file it takes the place of, followed by its reason: a file of a feature
# folder (src/features/, tests/features/) takes the place of the file of the same name on the other
# side of its feature; any other file stands for itself ("-").
function(lb_feature_files out left_out features kind)
  get_property(known GLOBAL PROPERTY LB_FEATURES)
  set(result)
  set(others)
  set(places)
  foreach(feature IN LISTS known)
    get_property(with GLOBAL PROPERTY LB_FEATURE_${feature}_${kind})
    get_property(without GLOBAL PROPERTY LB_FEATURE_${feature}_${kind}_WITHOUT)
    if(feature IN_LIST features)
      set(built ${with})
      set(other ${without})
      set(reason "feature ${feature}")
      list(TRANSFORM without APPEND "  in the place of feature ${feature}")
      list(APPEND others ${without})
    else()
      set(built ${without})
      set(other ${with})
      set(reason "without feature ${feature}")
      list(TRANSFORM with APPEND "  feature ${feature} left out")
      list(APPEND others ${with})
    endif()
    list(APPEND result ${built})
    foreach(file IN LISTS built)
      set(place "-")
      if(file MATCHES "^(src|tests)/features/")
        get_filename_component(name ${file} NAME)
        foreach(candidate IN LISTS other)
          get_filename_component(candidate_name ${candidate} NAME)
          if(candidate_name STREQUAL name)
            set(place "${candidate} (${reason})")
          endif()
        endforeach()
      endif()
      list(APPEND places "${place}")
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
  set(${left_out} ${others} PARENT_SCOPE)
  if(ARGC GREATER 4)
    set(${ARGV4} ${places} PARENT_SCOPE)
  endif()
endfunction()

# Fails the configure when two files of `files` share a name: a file takes the place of another of
# the same name only as an edition's file or as the other side of a feature (cmake/Features.cmake).
function(lb_check_unique_names what files)
  set(seen)
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    list(FIND seen ${name} index)
    if(NOT index EQUAL -1)
      message(FATAL_ERROR "${what} has two files named ${name}; a feature's file takes the place of a "
                          "file of the same name only when that file is on the other side of the feature")
    endif()
    list(APPEND seen ${name})
  endforeach()
endfunction()

# The source names of an edition, relative to the tree: the common list without what it leaves out,
# the files of its features and its own sources. `places` gets, for each name, the file it takes
# the place of with its reason, or "-". `report` gets what it leaves out, each with its reason.
function(lb_edition_source_names out places report edition_dir features left_out added)
  set(names)
  set(others)
  foreach(entry IN LISTS left_out)
    if(NOT entry IN_LIST LB_COMMON_SOURCES)
      message(FATAL_ERROR "${edition_dir}/Edition.cmake leaves out ${entry}, which is no common source")
    endif()
    list(APPEND others "src/${entry}  left out by the edition's list")
  endforeach()
  foreach(entry IN LISTS LB_COMMON_SOURCES)
    if(NOT entry IN_LIST left_out)
      list(APPEND names src/${entry})
    endif()
  endforeach()
  list(LENGTH names count)
  set(stands)
  if(count GREATER 0)
    foreach(index RANGE 1 ${count})
      list(APPEND stands "-")
    endforeach()
  endif()
  lb_feature_files(feature_sources feature_left_out "${features}" SOURCES feature_places)
  list(APPEND names ${feature_sources})
  list(APPEND stands ${feature_places})
  list(APPEND others ${feature_left_out})
  if(edition_dir)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${edition_dir})
    list(TRANSFORM added PREPEND ${folder}/)
    list(APPEND names ${added})
  endif()
  foreach(entry IN LISTS added)
    list(APPEND stands "-")
  endforeach()
  set(what "The camera edition's source list")
  if(edition_dir)
    set(what "The source list of ${edition_dir}")
  endif()
  lb_check_unique_names("${what}" "${names}")
  set(${out} ${names} PARENT_SCOPE)
  set(${places} ${stands} PARENT_SCOPE)
  set(${report} ${others} PARENT_SCOPE)
endfunction()

# The folders of the feature files in `files` (src/features/<name>/) that hold headers, for the include
# path of the editions that build them. A feature's header never takes the place of a common one.
function(lb_feature_include_dirs out files)
  set(dirs)
  foreach(file IN LISTS files)
    if(file MATCHES "^src/features/")
      get_filename_component(dir ${CMAKE_SOURCE_DIR}/${file} DIRECTORY)
      list(APPEND dirs ${dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(result)
  foreach(dir IN LISTS dirs)
    file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
    foreach(header IN LISTS headers)
      foreach(common IN LISTS LB_COMMON_INCLUDE_DIRS)
        if(EXISTS ${common}/${header})
          message(FATAL_ERROR "${dir}/${header} has the name of the common ${common}/${header}")
        endif()
      endforeach()
    endforeach()
    if(headers)
      list(APPEND result ${dir})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The libraries that the features in `features` link (LIBRARIES of cmake/Features.cmake).
function(lb_feature_libraries out features)
  set(result)
  foreach(feature IN LISTS features)
    get_property(libraries GLOBAL PROPERTY LB_FEATURE_${feature}_LIBRARIES)
    list(APPEND result ${libraries})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The headers of an edition's folder that replace common ones, as "common>edition" pairs relative to
# the tree.
function(lb_edition_header_swaps out edition_dir)
  set(result)
  if(edition_dir)
    file(GLOB headers RELATIVE ${edition_dir} ${edition_dir}/*.h)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${edition_dir})
    foreach(header IN LISTS headers)
      foreach(dir IN LISTS LB_COMMON_INCLUDE_DIRS)
        if(EXISTS ${dir}/${header})
          file(RELATIVE_PATH common ${CMAKE_SOURCE_DIR} ${dir}/${header})
          list(APPEND result "${common}>${folder}/${header}")
        endif()
      endforeach()
    endforeach()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Records each file of the tree that another takes the place of in some edition, as a
# "replaced>replacement" pair relative to the tree (the global LB_REPLACEMENTS, which the ctest check
# edition_includes reads: a replaced file names its replacement in its first comment).
function(lb_record_replacements names places sources edition_dir)
  set(pairs)
  foreach(name place source IN ZIP_LISTS names places sources)
    file(RELATIVE_PATH file ${CMAKE_SOURCE_DIR} ${source})
    if(NOT file STREQUAL name)
      list(APPEND pairs "${name}>${file}")
    endif()
    if(NOT place STREQUAL "-")
      string(REGEX REPLACE " .*" "" replaced "${place}")
      list(APPEND pairs "${replaced}>${name}")
    endif()
  endforeach()
  lb_edition_header_swaps(headers "${edition_dir}")
  set_property(GLOBAL APPEND PROPERTY LB_REPLACEMENTS ${pairs} ${headers})
endfunction()

# Writes <build>/<module>.sources.txt: each source name of the edition with the file it is compiled
# from (and the file it takes the place of), the headers of its folder that replace common ones, and
# the files it leaves out.
function(lb_write_source_list module edition_dir names places sources left_out)
  set(text "# The files ${module} is built from, relative to the tree (written by cmake/Editions.cmake).\n")
  foreach(name place source IN ZIP_LISTS names places sources)
    file(RELATIVE_PATH file ${CMAKE_SOURCE_DIR} ${source})
    if(NOT file STREQUAL name)
      string(APPEND text "${file}  swapped in for ${name}\n")
    elseif(NOT place STREQUAL "-")
      string(APPEND text "${name}  swapped in for ${place}\n")
    else()
      string(APPEND text "${name}\n")
    endif()
  endforeach()
  string(APPEND text "# Headers of the edition's folder found in the place of the common ones:\n")
  lb_edition_header_swaps(swaps "${edition_dir}")
  foreach(swap IN LISTS swaps)
    string(REPLACE ">" ";" pair ${swap})
    list(GET pair 0 common)
    list(GET pair 1 header)
    string(APPEND text "${header}  swapped in for ${common}\n")
  endforeach()
  string(APPEND text "# Left out:\n")
  foreach(line IN LISTS left_out)
    string(APPEND text "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${module}.sources.txt CONTENT "${text}" @ONLY)
endfunction()

# Writes the edition's EditionFeatures.h into `dir`: LB_FEATURE_<NAME> 1 or 0 for each feature of
# cmake/Features.cmake, and the names that follow from the edition's key and module name.
function(lb_write_feature_header dir key module features)
  get_property(known GLOBAL PROPERTY LB_FEATURES)
  string(TOLOWER ${key} lower)
  set(text "#pragma once\n\n// The ${key} edition's features and names, written by cmake/Editions.cmake from its\n")
  string(APPEND text "// feature list and cmake/Features.cmake.\n\n#include <array>\n\n")
  foreach(feature IN LISTS known)
    set(value 0)
    if(feature IN_LIST features)
      set(value 1)
    endif()
    string(APPEND text "#define LB_FEATURE_${feature} ${value}\n")
  endforeach()
  list(LENGTH features count)
  list(TRANSFORM features PREPEND "\"")
  list(TRANSFORM features APPEND "\"")
  list(JOIN features ", " quoted)
  set(bundle "/Library/Internet Plug-Ins/${module}.plugin/Contents/MacOS")
  string(APPEND text "
namespace EditionConfig {
inline constexpr char kPluginName[] = \"${module}\";
inline constexpr char kPluginDescription[] = \"${LB_PLUGIN_DESCRIPTION}\";
// File name of the plug-in executable: its entry in version.xml.
inline constexpr char kPluginFileName[] = \"${module}\";
// Identifier of the bundle, as its property list gives it; the plug-in finds its own folder by it.
inline constexpr char kBundleIdentifier[] = \"com.lensbridge.${module}\";
// MIME type that the page's embed or object tag names.
inline constexpr char kMimeType[] = \"application/x-lensbridge-${lower}\";
// Folder of the plug-in executable where the portable manager assumes it.
inline constexpr char kDefaultPluginPath[] = \"${bundle}\";
// The edition's features, as its list names them.
inline constexpr std::array<const char*, ${count}> kFeatures = {${quoted}};
}  // namespace EditionConfig
")
  file(CONFIGURE OUTPUT ${dir}/EditionFeatures.h CONTENT "${text}" @ONLY)
endfunction()

# lb_add_edition(Key ModuleName EditionDir): the edition's object library
# lb_<key> (linked by its module and its test executable) and its module,
# laid out as the bundle folder <ModuleName>.plugin in the build tree.
function(lb_add_edition key module edition_dir)
  string(TOLOWER ${key} lower)
  set(LB_EDITION_FEATURES)
  set(LB_EDITION_SOURCES_LEFT_OUT)
  set(LB_EDITION_SOURCES_ADDED)
  set(LB_EDITION_ENGINE ${LB_ENGINE})
  set(LB_EDITION_BUNDLE_LIBRARIES)
  set(LB_EDITION_LINK_LIBRARIES)
  set(LB_EDITION_TESTS_LEFT_OUT)
  set(LB_EDITION_TESTS_ADDED)
  if(edition_dir)
    include(${edition_dir}/Edition.cmake)
    get_filename_component(folder ${edition_dir} NAME)
  else()
    include(${CMAKE_SOURCE_DIR}/cmake/CameraEdition.cmake)
    set(folder camera)
  endif()
  set_property(GLOBAL PROPERTY LB_${key}_TEST_FOLDER ${folder})
  lb_check_features(${key} "${LB_EDITION_FEATURES}")
  set_property(GLOBAL PROPERTY LB_${key}_FEATURES ${LB_EDITION_FEATURES})
  set_property(GLOBAL PROPERTY LB_${key}_ENGINE ${LB_EDITION_ENGINE})
  set_property(GLOBAL PROPERTY LB_${key}_TESTS_LEFT_OUT ${LB_EDITION_TESTS_LEFT_OUT})
  set_property(GLOBAL PROPERTY LB_${key}_TESTS_ADDED ${LB_EDITION_TESTS_ADDED})
  lb_edition_source_names(names places left_out "${edition_dir}" "${LB_EDITION_FEATURES}"
                          "${LB_EDITION_SOURCES_LEFT_OUT}" "${LB_EDITION_SOURCES_ADDED}")
  lb_swap_by_name(sources "${names}" ${CMAKE_SOURCE_DIR} "${edition_dir}" "")
  lb_write_source_list(${module} "${edition_dir}" "${names}" "${places}" "${sources}" "${left_out}")
  lb_record_replacements("${names}" "${places}" "${sources}" "${edition_dir}")
  lb_feature_include_dirs(feature_include_dirs "${names}")
  set_property(GLOBAL PROPERTY LB_${key}_FEATURE_INCLUDE_DIRS ${feature_include_dirs})
  lb_feature_libraries(feature_libraries "${LB_EDITION_FEATURES}")
  list(APPEND LB_EDITION_BUNDLE_LIBRARIES ${feature_libraries})
  list(APPEND LB_EDITION_LINK_LIBRARIES ${feature_libraries})
  set_property(GLOBAL PROPERTY LB_${key}_SOURCES ${sources})
  set(objects lb_${lower})
  add_library(${objects} OBJECT ${sources})
  if(edition_dir)
    target_include_directories(${objects} PUBLIC ${edition_dir})
  endif()
  # The generated feature header, in a folder of the edition's own.
  set(generated ${CMAKE_BINARY_DIR}/editions/${key})
  lb_write_feature_header(${generated} ${key} ${module} "${LB_EDITION_FEATURES}")
  set_property(GLOBAL PROPERTY LB_${key}_FEATURE_HEADER_DIR ${generated})
  target_include_directories(${objects} PUBLIC ${generated} ${LB_COMMON_INCLUDE_DIRS} ${feature_include_dirs})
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
  set_property(GLOBAL PROPERTY LB_${key}_MODULE ${module})
endfunction()
