# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Virtual displays with persistent Wine servers, started once for all the
# tests of a run that need them (FIXTURES_REQUIRED with the fixture's name)
# and stopped after: curated, the session the Windows tests run in, and
# stock, Wine as a user installs it.
set(VELBRASK_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
set(VELBRASK_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
set(VELBRASK_WINE_STOCK_SESSION ${CMAKE_BINARY_DIR}/wine-session-stock)
# A test whose command is a Windows program runs it in the curated session.
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELBRASK_WINE_RUN} ${VELBRASK_WINE_SESSION})

function(add_wine_session fixture session flavour)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-session.sh)
  velbrask_add_test(NAME support.${fixture}_session.start TIMEOUT 180 COMMAND ${script} start ${session} ${flavour}
    PROPERTIES FIXTURES_SETUP ${fixture})
  velbrask_add_test(NAME support.${fixture}_session.stop TIMEOUT 60 COMMAND ${script} stop ${session}
    PROPERTIES FIXTURES_CLEANUP ${fixture})
endfunction()
add_wine_session(wine ${VELBRASK_WINE_SESSION} curated)
add_wine_session(wine_stock ${VELBRASK_WINE_STOCK_SESSION} stock)
