# SPDX-License-Identifier: MIT
# The QML check's warning rule on a planted file: each property its types do not have fails.
include("${CMAKE_CURRENT_LIST_DIR}/qml_lint_rule.cmake")
execute_process(
    COMMAND "${QMLLINT}" --bare -I "${QT_QML_DIR}" MissingProperty.qml
    WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/bad_lint"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
tasklora_qml_lint_findings("${out}" findings)
set(missing)
foreach(name IN ITEMS location nowhere caption)
    if(NOT findings MATCHES "\"${name}\" (not found on type|exists)")
        list(APPEND missing "${name}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "Not refused: ${missing}\nqmllint said:\n${out}")
endif()
message(STATUS "The QML check refuses every property that its type does not have")
