# SPDX-License-Identifier: GPL-3.0-or-later
# One helper for a module and one for a test, so that every folder and every
# test is declared the same way.

# Headers are included by their folder's name: "game/game.h", "hostcli/hostcli.h",
# "widgets/panel3d.h", "shared/layout.h", ... Each target exposes only its own folder, through
# an include root of its own in the build tree that holds a link named after the folder, so a
# header of a target that is not a dependency does not compile.

# The compiler's warnings for every target of ours, whatever its sources (Qt's generated
# ones included): the helpers below link it, and so does each target made without them.
add_library(zorbix_warnings INTERFACE)
target_compile_options(zorbix_warnings INTERFACE -Wall -Wextra)

# zorbix_include_root(TARGET SCOPE PATH...): TARGET's include root, holding a link to each PATH
# (a folder, or a single header) under the name of its folder.
function(zorbix_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(path IN LISTS ARGN)
    if(IS_DIRECTORY ${path})
      get_filename_component(folder ${path} NAME)
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${path} ${root}/${folder} SYMBOLIC)
    else()
      get_filename_component(folder ${path} DIRECTORY)
      get_filename_component(folder ${folder} NAME)
      get_filename_component(header ${path} NAME)
      file(MAKE_DIRECTORY ${root}/${folder})
      file(CREATE_LINK ${path} ${root}/${folder}/${header} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# zorbix_module(NAME SOURCES ... LINK ...): a static library of the current folder.
function(zorbix_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  zorbix_include_root(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  # Public headers may include the module's generated ui_*.h.
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE zorbix_warnings)
endfunction()

# zorbix_test(NAME SOURCES ... LINK ...): a Qt Test executable run by ctest
# without a display, and with no zorbix-host configuration file but its own. It reaches the headers of what it links and of its own folder.
function(zorbix_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINK} zorbix_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORBIX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;ZORBIX_HOST_CONFIG=/dev/null"
    TIMEOUT 300)
endfunction()

# zorbix_test_on_screen(NAME TEST SCREEN [ENV ...] [FUNCTIONS ...]): runs the test executable
# TEST again (only the named test functions, when given) on another screen: SCREEN names a
# screen description tests/data/screens/SCREEN.json (size, dots per inch) or is "default";
# ENV adds variables such as QT_SCALE_FACTOR.
function(zorbix_test_on_screen name test screen)
  cmake_parse_arguments(ARG "" "" "ENV;FUNCTIONS" ${ARGN})
  set(platform "offscreen")
  if(NOT screen STREQUAL "default")
    set(platform "offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/data/screens/${screen}.json")
  endif()
  add_test(NAME ${name} COMMAND ${test} ${ARG_FUNCTIONS})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ZORBIX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;${ARG_ENV}"
    TIMEOUT 300)
endfunction()

# zorbix_loadable(NAME SOURCES ... LINK ...): a shared library that the client loads when
# it first needs it (modules/loadablemodule.h) instead of linking it, so that start-up does
# not pay for it; a test may link it. All of them are built beside the client, as they are
# installed, where its run path ($ORIGIN) finds them; the other programs of the build tree
# have that folder on their run path.
set(ZORBIX_LOADABLE_DIR ${PROJECT_BINARY_DIR}/src/client/host)
function(zorbix_loadable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  zorbix_include_root(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE zorbix_warnings)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZORBIX_LOADABLE_DIR})
endfunction()

# The folder beside the client that holds what it shows in other languages than English:
# the catalogues <catalogue>_<language>.qm, and the player's guide of each language,
# <language>/QLRZB000.HLP (client/shared/translations.h).
set(ZORBIX_TRANSLATIONS_DIR ${ZORBIX_LOADABLE_DIR}/translations)

# zorbix_json_array(VAR ITEM...): the items as a JSON array of strings.
function(zorbix_json_array var)
  set(quoted)
  foreach(item IN LISTS ARGN)
    list(APPEND quoted "\"${item}\"")
  endforeach()
  list(JOIN quoted ", " joined)
  set(${var} "[${joined}]" PARENT_SCOPE)
endfunction()

# zorbix_translations(CATALOGUE TARGETS ... [EMBED_IN TARGET]): the texts of the TARGETS'
# sources in every shipped language (ZORBIX_LANGUAGES), kept in CATALOGUE_<language>.ts in the
# current source folder and compiled by lrelease into CATALOGUE_<language>.qm in the
# translations folder, which the game builds with it and installs (packaging/); with
# EMBED_IN, into TARGET itself instead, as the resources :/zorbix/CATALOGUE/*.qm, for code
# that both hosts run and that finds no folder of the client's. The target update_translations
# brings every .ts file up to date with the sources (lupdate). Each catalogue is also named
# in the global property ZORBIX_CATALOGUES, with its lupdate project (sources, include
# folders and .ts files) in ZORBIX_CATALOGUE_<CATALOGUE>_PROJECT, for the translation check.
function(zorbix_translations catalogue)
  cmake_parse_arguments(ARG "" "EMBED_IN" "TARGETS" ${ARGN})
  set(sources)
  set(includes)
  foreach(target IN LISTS ARG_TARGETS)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(target_sources ${target} SOURCES)
    foreach(source IN LISTS target_sources)
      if(source MATCHES "\\.(cpp|h|ui)$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        list(APPEND sources ${source})
      endif()
    endforeach()
    list(APPEND includes ${CMAKE_BINARY_DIR}/include/${target})
  endforeach()
  set(ts_files)
  foreach(language IN LISTS ZORBIX_LANGUAGES)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/${catalogue}_${language}.ts)
  endforeach()
  # No source locations: the comments tell the translator what a text is, and a .ts file
  # changes only where a text does.
  set(lupdate_options -locations none -no-obsolete)
  if(ARG_EMBED_IN)
    qt_add_translations(${ARG_EMBED_IN} TS_FILES ${ts_files} SOURCES ${sources}
      INCLUDE_DIRECTORIES ${includes} RESOURCE_PREFIX /zorbix/${catalogue}
      LUPDATE_OPTIONS ${lupdate_options})
  else()
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${ZORBIX_TRANSLATIONS_DIR})
    add_custom_target(${catalogue}_translations ALL)
    qt_add_translations(${catalogue}_translations TS_FILES ${ts_files} SOURCES ${sources}
      INCLUDE_DIRECTORIES ${includes} QM_FILES_OUTPUT_VARIABLE qm_files
      LUPDATE_OPTIONS ${lupdate_options})
    add_dependencies(zorbix ${catalogue}_translations)
    set_property(GLOBAL APPEND PROPERTY ZORBIX_QM_FILES ${qm_files})
    set_property(GLOBAL APPEND PROPERTY ZORBIX_INSTALLED_CATALOGUES ${catalogue})
  endif()

  zorbix_json_array(json_sources ${sources})
  zorbix_json_array(json_includes ${includes})
  zorbix_json_array(json_ts ${ts_files})
  set(project ${CMAKE_CURRENT_BINARY_DIR}/${catalogue}.lupdate.json)
  file(WRITE ${project} "{\n  \"projectFile\": \"${CMAKE_CURRENT_LIST_FILE}\",\n  \"includePaths\": ${json_includes},\n  \"sources\": ${json_sources},\n  \"translations\": ${json_ts}\n}\n")
  set_property(GLOBAL APPEND PROPERTY ZORBIX_CATALOGUES ${catalogue})
  set_property(GLOBAL PROPERTY ZORBIX_CATALOGUE_${catalogue}_PROJECT ${project})
endfunction()
