# SPDX-License-Identifier: MIT
execute_process(
    COMMAND ${CMAKE_COMMAND} "-DCLIENT_SRC=${FIXTURE}/client" "-DSHARED_SRC=${FIXTURE}/shared" -P "${SCRIPT}"
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE out)
if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with includes across its layers")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
# Refused: a feature (or a part of the shell) including another, a bare name of another feature,
# core including a feature or the router, shared including the client; in quotes or in angle brackets.
foreach(expected
        "apps/client/alpha/alpha.cpp (feature:alpha) includes \"apps/client/beta/beta.h\" (feature:beta)"
        "apps/client/beta/beta.cpp (feature:beta) includes \"gamma_only.h\" (feature:gamma)"
        "core/links/contract.h (core) includes \"apps/client/alpha/alpha_local.h\" (feature:alpha)"
        "core/thing.cpp (core) includes \"route.h\" (router)"
        "app/root/frame.cpp (feature:root) includes \"apps/client/beta/beta.h\" (feature:beta)"
        "shared/maps/tile.h (shared) includes \"contract.h\" (core)"
        "apps/client/gamma/gamma.cpp (feature:gamma) includes <apps/client/beta/beta.h> (feature:beta)"
        "apps/client/gamma/gamma.cpp (feature:gamma) includes <alpha_local.h> (feature:alpha)")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Not refused: ${expected}\nOutput: ${output}")
    endif()
endforeach()
# Refused: a view class (under presentation/ or app/root/, or a type QML makes that is not a
# store) reading the scope once instead of binding its store through ScopedStore.
foreach(expected
        "app/root/bar.cpp:3 reads ScopeHolder::current<Unread>() once"
        "apps/client/alpha/presentation/alpha_view.cpp:1 reads ScopeHolder::current<AlphaStore>() once"
        "apps/client/beta/beta_model.cpp:12 reads ScopeHolder::current<BetaStore>() once")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Not refused: ${expected}\nOutput: ${output}")
    endif()
endforeach()
# Allowed: the lookup of a ScopedStore (on the line of its `.find =` or the next), a store that QML
# makes, an adapter outside the views, the composition root.
foreach(unexpected "beta_model.cpp:2 " "beta_model.cpp:4 " "gamma_store.cpp" "gamma_links.cpp" "scope_links.cpp")
    string(FIND "${output}" "${unexpected}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "Refused what is allowed: ${unexpected}\nOutput: ${output}")
    endif()
endforeach()
# Refused: a property or an invokable that hands QML a store; allowed: one of another type.
foreach(expected
        "apps/client/gamma/presentation/gamma_form.h:4 hands QML the store GammaStore"
        "apps/client/gamma/presentation/gamma_form.h:8 hands QML the store GammaStore")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Not refused: ${expected}\nOutput: ${output}")
    endif()
endforeach()
foreach(unexpected "gamma_form.h:5 " "gamma_form.h:6 ")
    string(FIND "${output}" "${unexpected}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "Refused what is allowed: ${unexpected}\nOutput: ${output}")
    endif()
endforeach()
# Allowed: the router, core/links, a file beside, shared from a feature, the root including anything.
foreach(unexpected "route.h\" (router) includes" "frame.cpp (feature:root) includes \"route.h\"" "alpha_local.h\" (feature:alpha)\n" "(app)"
        "includes \"maps/tile.h\"" "beta.cpp (feature:beta) includes \"contract.h\"" "includes <gamma_only.h>"
        "includes <memory>" "includes <core/router/route.h>")
    string(FIND "${output}" "${unexpected}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "Refused what is allowed: ${unexpected}\nOutput: ${output}")
    endif()
endforeach()
