# SPDX-License-Identifier: MIT
# Runs qmllint on each QML module as its build does (the built modules on the import path, the
# module's resources) and fails on the kinds of warning that qml_lint_rule.cmake names: each
# leaves code unchecked or reads what does not exist. The other kinds are only printed.
include("${CMAKE_CURRENT_LIST_DIR}/qml_lint_rule.cmake")
set(modules "shared:components" "tour:qml" "client:qml")
set(found 0)
set(all_files)
foreach(module IN LISTS modules)
    string(REPLACE ":" ";" parts "${module}")
    list(GET parts 0 folder)
    list(GET parts 1 qml_folder)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/${qml_folder}/*.qml" "${SOURCE_DIR}/${folder}/${qml_folder}/*.js")
    list(APPEND all_files ${files})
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
    tasklora_qml_lint_findings("${out}" findings)
    foreach(entry IN LISTS findings)
        message("${entry}")
        math(EXPR found "${found} + 1")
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

# The colour rule (qml_colour_rule.cmake), over the same files.
include("${CMAKE_CURRENT_LIST_DIR}/qml_colour_rule.cmake")
tasklora_check_qml_colours("${SOURCE_DIR}" "${all_files}" scale_names)
list(LENGTH scale_names scale_name)
foreach(line IN LISTS scale_names)
    message("${line}: a grey-scale step; use the Theme role of what the colour is for")
endforeach()

if(found GREATER 0 OR crossing GREATER 0 OR scale_name GREATER 0)
    message(FATAL_ERROR "${found} QML warnings of unqualified access, unresolved types or missing properties, "
        "${crossing} uses of another feature's module, ${scale_name} grey-scale colour names (above)")
endif()
message(STATUS "QML modules: no unqualified access, every type and property resolved, no feature uses another's, "
    "colours by role")
