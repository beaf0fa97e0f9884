# SPDX-License-Identifier: MIT
# The import rule refuses each crossing planted in bad_module/ (a QML file and a script of
# Tasklora.Home) and lets the file that keeps to its own module pass.
include("${CMAKE_CURRENT_LIST_DIR}/qml_import_rule.cmake")
tasklora_check_qml_imports("${CMAKE_CURRENT_LIST_DIR}/bad_module" findings modules)
set(expected
    "qml/home/Crossing.qml (Tasklora.Home) uses Tasklora.Chat: import Tasklora.Chat"
    "qml/home/Crossing.qml (Tasklora.Home) uses Tasklora.Mission: qrc:/qt/qml/Tasklora/Mission"
    "qml/home/Crossing.qml (Tasklora.Home) uses Tasklora.Profile: \":/Tasklora/Profile"
    "qml/home/Crossing.qml (Tasklora.Home) leaves its module's folders: \"../../../Mission/qml/mission/MissionPage.qml\" is /Tasklora/Mission/qml/mission/MissionPage.qml"
    "qml/home/Crossing.qml (Tasklora.Home) leaves its module's folders: \"../mission/MissionPage.qml\" is /Tasklora/Home/qml/mission/MissionPage.qml"
    "qml/home/Crossing.qml (Tasklora.Home) uses Tasklora.Request: \"qrc:/Tasklora/Home/../Request/qml/request/RequestPage.qml\""
    "qml/home/Crossing.js (Tasklora.Home) uses Tasklora.Payment: qrc:/Tasklora/Payment"
    "qml/home/Crossing.js (Tasklora.Home) leaves its module's folders: \"../../../Chat/qml/chat/ChatIcons.js\" is /Tasklora/Chat/qml/chat/ChatIcons.js")
if(NOT modules STREQUAL "Home" OR NOT findings STREQUAL expected)
    list(JOIN findings "\n  " got)
    list(JOIN expected "\n  " wanted)
    message(FATAL_ERROR "Expected:\n  ${wanted}\nFound:\n  ${got}")
endif()
message(STATUS "The import rule refuses every planted crossing and passes the file that keeps to its module")
