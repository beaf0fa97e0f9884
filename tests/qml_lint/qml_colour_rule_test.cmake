# SPDX-License-Identifier: MIT
# The colour rule refuses each grey-scale name planted in bad_colour/ and nothing else there.
include("${CMAKE_CURRENT_LIST_DIR}/qml_colour_rule.cmake")
tasklora_check_qml_colours("${CMAKE_CURRENT_LIST_DIR}/bad_colour" "${CMAKE_CURRENT_LIST_DIR}/bad_colour/GreyScales.qml"
    findings)
set(expected
    "GreyScales.qml:6: coolGrey500"
    "GreyScales.qml:7: grey300"
    "GreyScales.qml:8: slate900"
    "GreyScales.qml:8: coolGrey100"
    "GreyScales.qml:9: grey50"
    "GreyScales.qml:9: slate200")
if(NOT findings STREQUAL expected)
    list(JOIN findings "\n  " got)
    list(JOIN expected "\n  " wanted)
    message(FATAL_ERROR "Expected:\n  ${wanted}\nFound:\n  ${got}")
endif()
message(STATUS "The colour rule refuses every planted grey-scale name and passes the roles")
