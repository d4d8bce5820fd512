# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Virtual displays with persistent Wine servers, started once for all the
# tests of a run that need them (FIXTURES_REQUIRED with the fixture's name)
# and stopped after.
set(VELBRASK_WINE_SESSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh)
function(add_wine_session fixture session flavour)
  add_test(NAME ${fixture}_session.start COMMAND ${VELBRASK_WINE_SESSION_SCRIPT} start ${session} ${flavour})
  add_test(NAME ${fixture}_session.stop COMMAND ${VELBRASK_WINE_SESSION_SCRIPT} stop ${session})
  set_tests_properties(${fixture}_session.start PROPERTIES FIXTURES_SETUP ${fixture})
  set_tests_properties(${fixture}_session.stop PROPERTIES FIXTURES_CLEANUP ${fixture})
endfunction()

# The session the cross-compiling emulator runs in, and Wine as a user
# installs it.
add_wine_session(wine ${VELBRASK_WINE_SESSION} curated)
add_wine_session(wine_stock ${VELBRASK_WINE_STOCK_SESSION} stock)
