# SPDX-License-Identifier: MIT
# Read by cpack for each package it makes, after the command line's -D settings: what the package
# is (name, description, conflicts) follows the components it carries. With the "demo" component
# (the test settings, the local test back end and its launcher) it is "tasklora-demo"; otherwise
# "tasklora". Both hold the same program in the same place, so each conflicts with the other:
# installing one over the other removes it in the open, never silently under one name and version.
cmake_policy(SET CMP0057 NEW)
# Description lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small local jobs around you")
set(CPACK_PACKAGE_DESCRIPTION "The desktop client of Tasklora, a marketplace for small local jobs:
missions on a map, requests, chat and payment. Opens tasklora:// links.")
if("demo" IN_LIST CPACK_COMPONENTS_ALL)
    set(CPACK_DEBIAN_PACKAGE_NAME "tasklora-demo")
    set(CPACK_DEBIAN_PACKAGE_CONFLICTS "tasklora")
    set(CPACK_DEBIAN_PACKAGE_REPLACES "tasklora")
    string(APPEND CPACK_PACKAGE_DESCRIPTION_SUMMARY " (demo with a local test back end)")
    string(APPEND CPACK_PACKAGE_DESCRIPTION "
Demo: talks only to the bundled test back end, which tasklora-demo starts.")
else()
    set(CPACK_DEBIAN_PACKAGE_NAME "tasklora")
    set(CPACK_DEBIAN_PACKAGE_CONFLICTS "tasklora-demo")
    set(CPACK_DEBIAN_PACKAGE_REPLACES "tasklora-demo")
endif()
