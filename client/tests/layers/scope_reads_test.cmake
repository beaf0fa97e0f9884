# SPDX-License-Identifier: MIT
# cmake -DCOMPILER=<c++> -DFLAGS=<file, a flag a line> -DPLANTED=<folder> -P scope_reads_test.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${FLAGS}" flags)

# Every planted read is refused on its own line, and nothing else in the file is.
set(source "${PLANTED}/planted_views.cpp")
execute_process(COMMAND "${COMPILER}" ${flags} -fsyntax-only "${source}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "Built: planted_views.cpp, whose views read the scope once")
endif()
file(STRINGS "${source}" lines)
set(number 0)
set(refused)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "// refused$")
        list(APPEND refused ${number})
        if(NOT output MATCHES "planted_views\\.cpp:${number}:[0-9]+: error")
            message(FATAL_ERROR "Not refused: planted_views.cpp:${number}: ${line}\n${output}")
        endif()
    endif()
endforeach()
string(REGEX MATCHALL "planted_views\\.cpp:[0-9]+:[0-9]+: error" errors "${output}")
foreach(error IN LISTS errors)
    string(REGEX REPLACE "^planted_views\\.cpp:([0-9]+):.*$" "\\1" at "${error}")
    if(NOT at IN_LIST refused)
        message(FATAL_ERROR "Refused what the fixture needs: planted_views.cpp:${at}\n${output}")
    endif()
endforeach()

# The same views written through ScopedStore build.
execute_process(COMMAND "${COMPILER}" ${flags} -fsyntax-only "${PLANTED}/follows.cpp"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "follows.cpp did not build:\n${output}")
endif()
