# SPDX-License-Identifier: MIT
# Runs qmllint on each QML module as its build does (the built modules on the import path, the
# module's resources) and fails on the two kinds of warning that leave the rest unchecked: a
# name reached through the context (unqualified access, which also stops the compiler from
# compiling that code) and a type qmllint cannot resolve. The other kinds are only printed.
set(modules "shared:components" "tour:qml" "client:qml")
set(failing
    "Unqualified access"
    "is used but it is not resolved"
    "was not found\\. Did you add all import paths"
    "not found\\. This is likely due to a missing dependency entry"
    "No type found for property"
    "has incomplete type"
    "unknown grouped property scope"
    "unknown attached property scope")
list(JOIN failing "|" failing_regex)
set(found 0)
foreach(module IN LISTS modules)
    string(REPLACE ":" ";" parts "${module}")
    list(GET parts 0 folder)
    list(GET parts 1 qml_folder)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/${qml_folder}/*.qml" "${SOURCE_DIR}/${folder}/${qml_folder}/*.js")
    file(GLOB resources "${BUILD_DIR}/${folder}/.rcc/*.qrc")
    set(resource_args)
    foreach(resource IN LISTS resources)
        list(APPEND resource_args --resource "${resource}")
    endforeach()
    execute_process(
        COMMAND "${QMLLINT}" --bare -I "${BUILD_DIR}/qml" -I "${MODULES_DIR}" -I "${QT_QML_DIR}" ${resource_args} ${files}
        WORKING_DIRECTORY "${SOURCE_DIR}/${folder}"
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    # One warning is a "Warning:" line and the lines that show where, up to the next one.
    string(REPLACE ";" "\\;" out "${out}")
    string(REGEX REPLACE "\n(Warning|Info): " "\n\\1\\1: " out "\n${out}")
    string(REPLACE "\nWarningWarning: " ";Warning: " out "${out}")
    string(REPLACE "\nInfoInfo: " ";Info: " out "${out}")
    foreach(entry IN LISTS out)
        if(entry MATCHES "^Warning: " AND entry MATCHES "${failing_regex}")
            message("${entry}")
            math(EXPR found "${found} + 1")
        endif()
    endforeach()
endforeach()

# The import rule (qml_import_rule.cmake), over the client's modules.
include("${CMAKE_CURRENT_LIST_DIR}/qml_import_rule.cmake")
tasklora_check_qml_imports("${BUILD_DIR}/client/.rcc" crossings checked_modules)
if(NOT checked_modules)
    message(FATAL_ERROR "No QML module's resource list under ${BUILD_DIR}/client/.rcc")
endif()
list(LENGTH crossings crossing)
foreach(line IN LISTS crossings)
    message("${line}")
endforeach()

if(found GREATER 0 OR crossing GREATER 0)
    message(FATAL_ERROR "${found} QML warnings of unqualified access or unresolved types, "
        "${crossing} uses of another feature's module (above)")
endif()
message(STATUS "QML modules: no unqualified access, every type resolved, no feature uses another's")
