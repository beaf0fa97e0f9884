# SPDX-License-Identifier: MIT

# tasklora_add_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s] [ENV ...])
# One Qt Test executable, one ctest entry with a timeout so that a hang fails fast.
function(tasklora_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    qt_add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    math(EXPR fn_timeout "${T_TIMEOUT} * 1000 - 2000")
    # Per-user preferences (the chosen locale) of a test stay with that test.
    set(config_home "${CMAKE_BINARY_DIR}/test-home/${name}/config")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "XDG_CONFIG_HOME=${config_home};QT_QPA_PLATFORM=offscreen;QT_MEDIA_BACKEND=ffmpeg;QTEST_FUNCTION_TIMEOUT=${fn_timeout};TASKLORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};TASKLORA_BIN_DIR=${TASKLORA_BIN_DIR};${T_ENV}")
endfunction()

# Adds every direct subfolder of <dir> that holds a CMakeLists.txt, so that
# test folders can be added without touching a shared list.
function(tasklora_add_subfolders dir)
    file(GLOB children LIST_DIRECTORIES true "${dir}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
            add_subdirectory("${child}")
        endif()
    endforeach()
endfunction()

# Sources of a library: every .cpp/.h under the given folders.
function(tasklora_glob_sources out)
    set(result)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
        list(APPEND result ${found})
    endforeach()
    list(SORT result)
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Every .qml/.js file under a folder, relative to the calling CMakeLists.txt.
function(tasklora_glob_qml out dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${dir}/*.qml" "${dir}/*.js")
    list(SORT found)
    set(${out} ${found} PARENT_SCOPE)
endfunction()


# The generated QML type registration includes QML_ELEMENT headers by bare file
# name: put every folder that holds one of the target's headers on its include path.
# With PUBLIC first, the folders go to the library's users too (they include its headers by name).
function(tasklora_include_header_dirs target)
    set(scope PRIVATE)
    set(sources ${ARGN})
    if(ARGV1 STREQUAL "PUBLIC")
        set(scope PUBLIC)
        list(REMOVE_AT sources 0)
    endif()
    set(dirs)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            get_filename_component(source_dir "${source}" DIRECTORY)
            list(APPEND dirs "${source_dir}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    target_include_directories(${target} ${scope} ${dirs})
endfunction()

# A library's sources compiled in batches: the Qt, QCoro and JSON headers are parsed once
# a batch instead of once a file. Helpers in anonymous namespaces then share a batch, so
# their names must differ between the files of one library.
function(tasklora_unity_build target)
    if(TASKLORA_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
        # GCC takes an included source for a header and warns about its anonymous types.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# tasklora_qml_bytecode(<target>)
# The module's QML is compiled to byte code at build time, so a start neither parses nor compiles
# it. Byte code only: the generated C++ of the ahead-of-time compiler would cost minutes of
# compile time on a small machine for little gain at start.
function(tasklora_qml_bytecode target)
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS "--only-bytecode")
endfunction()

# tasklora_add_e2e_test(<name> SOURCES ... [LIBS ...] [SCREEN WxHxD])
# The whole client in a test (client/tests/e2e_support): runs under xvfb-run (the web engine
# needs a display) inside a session bus with an unlocked keyring (the session token lives in
# the secure store); SCREEN sets the virtual screen's size.
function(tasklora_add_e2e_test name)
    cmake_parse_arguments(T "" "SCREEN" "SOURCES;LIBS" ${ARGN})
    qt_add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_link_libraries(${name} PRIVATE Qt6::Test
        tasklora_client tasklora_sharedplugin tasklora_tourplugin tasklora_clientplugin
        tasklora_test_backend tasklora_e2e_support Qt6::Quick Qt6::Widgets Qt6::WebEngineQuick ${T_LIBS})
    find_program(XVFB_RUN xvfb-run)
    find_program(DBUS_RUN_SESSION dbus-run-session)
    find_program(GNOME_KEYRING_DAEMON gnome-keyring-daemon)
    if(NOT (XVFB_RUN AND DBUS_RUN_SESSION AND GNOME_KEYRING_DAEMON))
        message(WARNING "${name} needs xvfb-run, dbus-run-session and gnome-keyring-daemon (scripts/install-deps.sh)")
        return()
    endif()
    set(xvfb_args -a)
    if(T_SCREEN)
        list(APPEND xvfb_args -s "-screen 0 ${T_SCREEN}")
    endif()
    add_test(NAME ${name}
        COMMAND "${CMAKE_SOURCE_DIR}/scripts/with-keyring.sh" ${XVFB_RUN} ${xvfb_args} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 180
        LABELS "webengine;xvfb"
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTEST_FUNCTION_TIMEOUT=120000;QTWEBENGINE_DISABLE_SANDBOX=1;TASKLORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};TASKLORA_BIN_DIR=${TASKLORA_BIN_DIR}")
endfunction()
