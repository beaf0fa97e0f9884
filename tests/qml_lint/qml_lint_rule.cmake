# SPDX-License-Identifier: MIT
cmake_policy(SET CMP0057 NEW) # IN_LIST

# Which qmllint warnings fail the QML check: a name reached through the context (unqualified
# access, which also stops the compiler from compiling that code), a type qmllint cannot
# resolve, and a property read or written on a type that has no such property (it reads
# undefined at run time and says nothing).
set(TASKLORA_QML_LINT_FAILING
    "Unqualified access"
    "is used but it is not resolved"
    "was not found\\. Did you add all import paths"
    "not found\\. This is likely due to a missing dependency entry"
    "No type found for property"
    "has incomplete type"
    "unknown grouped property scope"
    "unknown attached property scope"
    "but no property \"[^\"]*\" exists")
# A property read on a type that lacks it fails unless the type is one whose members qmllint
# (6.4) cannot know: a declared base type holding something more (QObject, QQuickItem), a map
# or list read as a script object, a value type's script methods, Qt.application's platform
# object, and a control's enum read through its type.
set(TASKLORA_QML_LINT_OPEN_TYPES QObject QQuickItem QVariantMap QUrl QStringList QQmlApplication "void*"
    DialogButtonBox)

# The failing warnings of one qmllint output, each with the lines that show where.
function(tasklora_qml_lint_findings text out_var)
    list(JOIN TASKLORA_QML_LINT_FAILING "|" failing_regex)
    # One warning is a "Warning:" line and the lines that show where, up to the next one.
    string(REPLACE ";" "\\;" text "${text}")
    string(REGEX REPLACE "\n(Warning|Info): " "\n\\1\\1: " text "\n${text}")
    string(REPLACE "\nWarningWarning: " ";Warning: " text "${text}")
    string(REPLACE "\nInfoInfo: " ";Info: " text "${text}")
    set(found)
    foreach(entry IN LISTS text)
        if(NOT entry MATCHES "^Warning: ")
            continue()
        endif()
        if(entry MATCHES "${failing_regex}")
            list(APPEND found "${entry}")
        elseif(entry MATCHES "^Warning: [^\n]*(Property|Member) \"[^\"]*\" not found on type \"([^\"]*)\"")
            if(NOT CMAKE_MATCH_2 IN_LIST TASKLORA_QML_LINT_OPEN_TYPES)
                list(APPEND found "${entry}")
            endif()
        endif()
    endforeach()
    set(${out_var} "${found}" PARENT_SCOPE)
endfunction()
