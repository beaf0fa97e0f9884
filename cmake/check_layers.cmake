# SPDX-License-Identifier: MIT
# cmake -DCLIENT_SRC=<client/src> -DSHARED_SRC=<shared/src> -P check_layers.cmake
include("${CMAKE_CURRENT_LIST_DIR}/TaskloraLayers.cmake")
tasklora_check_layers("${CLIENT_SRC}" "${SHARED_SRC}")
