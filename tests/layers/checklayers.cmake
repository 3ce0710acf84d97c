# SPDX-License-Identifier: GPL-3.0-or-later
# The layer diagram in code: every folder under src/ and what its files may include besides
# their own folder (a folder, or one header of it). Run as
#   cmake -DSOURCE_DIR=<tree> -P checklayers.cmake
# it reads the #include "..." lines of src/ and fails on an arrow that is not in the table, and
# on a table in docs/architecture.md that says something else.
cmake_minimum_required(VERSION 3.25)

set(folders
  protocol game storage
  server/settings server/admin server/connections server/logins server/hosting server/program
  platform/hostcli platform/hostcliui platform/embeddedhost platform/modules platform/widgets platform/programicon
  platform/barchart platform/help
  client/shared client/windows client/msgbox client/dialogs client/host)

set(may_include_protocol "")
set(may_include_game "protocol/packets.h")
set(may_include_storage "game")
set(may_include_server/settings "game;storage/target.h")
set(may_include_server/admin "server/settings;storage")
set(may_include_server/connections "protocol;game;server/settings;server/admin")
set(may_include_server/logins "protocol;game;storage;server/settings")
set(may_include_server/hosting "protocol;game;storage;server/settings;server/admin;server/connections;server/logins")
set(may_include_server/program
  "protocol;game;storage;server/settings;server/admin;server/connections;server/logins;server/hosting")
set(may_include_platform/hostcli "protocol")
set(may_include_platform/hostcliui "protocol;platform/hostcli")
set(may_include_platform/embeddedhost "game;storage;platform/hostcli/transport.h")
set(may_include_platform/modules "")
set(may_include_platform/widgets "platform/modules")
set(may_include_platform/programicon "platform/widgets")
set(may_include_platform/barchart "platform/widgets/barchart.h")
set(may_include_platform/help "")
set(may_include_client/shared "protocol;platform/hostcli;platform/help/winhelp.h;platform/modules")
set(may_include_client/windows "client/shared;platform/hostcli;platform/widgets;platform/programicon")
set(may_include_client/msgbox "client/shared;platform/widgets")
set(may_include_client/dialogs "client/shared;client/msgbox;platform/hostcli;platform/widgets;platform/programicon")
set(may_include_client/host
  "client/windows;client/dialogs;client/msgbox;client/shared;platform/hostcli;platform/hostcliui;platform/embeddedhost/embeddedhost.h;platform/help;platform/modules;platform/widgets")

# A header is named by its folder's last name; these are the roots those folders sit in.
set(include_roots src src/platform src/client src/server)

set(broken 0)
macro(refuse text)
  message(SEND_ERROR "${text}")
  math(EXPR broken "${broken} + 1")
endmacro()

# The folder under src/ and the header's path from src/ that an include names, or "" when it
# names no file of src/ (a generated ui_ header, a .moc file).
function(resolve header folder_var path_var)
  foreach(root IN LISTS include_roots)
    set(candidate "${SOURCE_DIR}/${root}/${header}")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      file(RELATIVE_PATH path "${SOURCE_DIR}/src" "${candidate}")
      get_filename_component(folder "${path}" DIRECTORY)
      set(${folder_var} "${folder}" PARENT_SCOPE)
      set(${path_var} "${path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${folder_var} "" PARENT_SCOPE)
  set(${path_var} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(source IN LISTS sources)
  get_filename_component(from "${source}" DIRECTORY)
  if(NOT from IN_LIST folders)
    refuse("src/${source}: the folder src/${from} is not in the layer table")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    resolve("${header}" to path)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT to IN_LIST may_include_${from} AND NOT path IN_LIST may_include_${from})
      refuse("src/${source} includes \"${header}\": ${from} -> ${to} is not an arrow of the layers")
    endif()
  endforeach()
endforeach()

# docs/architecture.md's table: | `src/FOLDER` | target | may include | Qt |
file(STRINGS "${SOURCE_DIR}/docs/architecture.md" rows ENCODING UTF-8 REGEX "^\\| `src/")
set(documented "")
foreach(row IN LISTS rows)
  # "—" (nothing) is not plain ASCII, which CMake's expressions do not take apart.
  string(REPLACE "—" "" row "${row}")
  string(REGEX REPLACE "^\\| `src/([^`]+)` \\|[^|]*\\|([^|]*)\\|.*" "\\1" folder "${row}")
  string(REGEX REPLACE "^\\| `src/([^`]+)` \\|[^|]*\\|([^|]*)\\|.*" "\\2" cell "${row}")
  list(APPEND documented "${folder}")
  # "protocol (packets.h only)" names one header of a folder.
  string(REGEX REPLACE "([a-z/]+) \\(([a-z.]+) only\\)" "\\1/\\2" cell "${cell}")
  string(REGEX REPLACE "[ \t]" "" cell "${cell}")
  string(REPLACE "," ";" said "${cell}")
  set(meant "${may_include_${folder}}")
  list(SORT said)
  list(SORT meant)
  if(NOT said STREQUAL meant)
    refuse("docs/architecture.md says src/${folder} may include \"${said}\"; the check says \"${meant}\"")
  endif()
endforeach()
foreach(folder IN LISTS folders)
  if(NOT folder IN_LIST documented)
    refuse("docs/architecture.md has no row for src/${folder}")
  endif()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} break(s) of the layers")
endif()
list(LENGTH sources count)
message(STATUS "the includes of ${count} files under src/ follow the layers")
