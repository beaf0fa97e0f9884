# SPDX-License-Identifier: MIT
# Which keys of a settings file send the client to this machine: an address on loopback, or a
# key left out whose built-in default is loopback. A package with such settings would show a
# grey map on any other machine and hand the sign-in to whatever holds the port.
#   include(settings_check.cmake) then tasklora_loopback_settings(<file> <out list>)
#   cmake -DSETTINGS=<file> -P settings_check.cmake   exits 1 and names the keys when there are any
cmake_policy(SET CMP0057 NEW)

# The keys whose absence means an address on this machine (ClientAppConfig's defaults).
set(TASKLORA_LOOPBACK_DEFAULT_KEYS backendWeb backendWebSocket clientUrl)

function(tasklora_loopback_settings file out)
    file(STRINGS "${file}" lines)
    set(named "")
    set(found "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        string(REGEX REPLACE "^export +" "" line "${line}")
        if(line MATCHES "^#" OR NOT line MATCHES "^([^=]+)=(.*)$")
            continue()
        endif()
        string(STRIP "${CMAKE_MATCH_1}" key)
        string(STRIP "${CMAKE_MATCH_2}" value)
        string(REGEX REPLACE "^[\"'](.*)[\"']$" "\\1" value "${value}")
        string(TOLOWER "${value}" value)
        list(APPEND named "${key}")
        if(value MATCHES "^[a-z][a-z0-9+.-]*://([^/@]*@)?(localhost|127\\.[0-9.]+|\\[::1\\]|0\\.0\\.0\\.0)\\.?(:[0-9]*)?([/?#]|$)")
            list(APPEND found "${key}")
        endif()
    endforeach()
    foreach(key IN LISTS TASKLORA_LOOPBACK_DEFAULT_KEYS)
        if(NOT key IN_LIST named)
            list(APPEND found "${key} (absent)")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT EXISTS "${SETTINGS}")
        message(FATAL_ERROR "SETTINGS names no file: ${SETTINGS}")
    endif()
    tasklora_loopback_settings("${SETTINGS}" keys)
    if(keys)
        list(JOIN keys ", " keys)
        message(FATAL_ERROR "loopback: ${keys}")
    endif()
    message("deployment")
endif()
