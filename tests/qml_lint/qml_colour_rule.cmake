# SPDX-License-Identifier: MIT
# The colour rule. QML names a colour by what it is for (a role of Theme: textTitle, borderLight,
# panelDivider), never by a step of a grey scale (grey300, slate900, coolGrey500): a scale step
# says nothing of its use, so changing one changes unrelated things. Refused: a read
# (Theme.grey300, Theme["slate900"]) and a declaration (property color coolGrey500).

# Sets <out> to one "file:line: name" per scale name in <files>, each path relative to <base>.
function(tasklora_check_qml_colours base files out)
    set(findings)
    set(scale "(grey|slate|coolGrey)[0-9]+")
    foreach(path IN LISTS files)
        file(READ "${path}" text)
        # Brackets and semicolons would split or join CMake list items.
        string(REPLACE ";" "," text "${text}")
        string(REPLACE "[" "(" text "${text}")
        string(REPLACE "]" ")" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        file(RELATIVE_PATH rel "${base}" "${path}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            string(REGEX MATCHALL "(Theme(\\.|\\([\"'])|property[ \t]+color[ \t]+)${scale}([^A-Za-z0-9_]|$)" uses "${line}")
            foreach(use IN LISTS uses)
                string(REGEX MATCH "${scale}" name "${use}")
                list(APPEND findings "${rel}:${number}: ${name}")
            endforeach()
        endforeach()
    endforeach()
    set(${out} "${findings}" PARENT_SCOPE)
endfunction()
