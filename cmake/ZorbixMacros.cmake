# SPDX-License-Identifier: GPL-3.0-or-later
# One helper for a module and one for a test, so that every folder and every
# test is declared the same way.

# Headers are included by their folder: "game/game.h", "hostcli/hostcli.h",
# "widgets/panel3d.h", "shared/layout.h", "windows/zormain.h", ...
set(ZORBIX_INCLUDE_DIRS ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/platform
    ${PROJECT_SOURCE_DIR}/src/client)

# zorbix_module(NAME SOURCES ... LINK ...): a static library.
function(zorbix_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # Public headers may include the module's generated ui_*.h.
  target_include_directories(${name} PUBLIC ${ZORBIX_INCLUDE_DIRS}
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# zorbix_test(NAME SOURCES ... LINK ...): a Qt Test executable run by ctest
# without a display.
function(zorbix_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINK})
  target_include_directories(${name} PRIVATE ${ZORBIX_INCLUDE_DIRS} ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORBIX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    TIMEOUT 300)
endfunction()

# zorbix_loadable(NAME SOURCES ... LINK ...): a shared library that the client loads when
# it first needs it (modules/loadablemodule.h) instead of linking it, so that start-up does
# not pay for it; a test may link it. All of them are built into one folder, which the
# build tree's programs have on their run path.
set(ZORBIX_LOADABLE_DIR ${PROJECT_BINARY_DIR}/lib)
function(zorbix_loadable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ZORBIX_INCLUDE_DIRS}
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZORBIX_LOADABLE_DIR})
endfunction()
