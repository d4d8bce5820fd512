# A virtual display and a persistent Wine server, started once for all the
# tests of a run that need them (FIXTURES_REQUIRED wine) and stopped after.
add_test(NAME wine_session.start
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh start ${VELBRASK_WINE_SESSION})
add_test(NAME wine_session.stop
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh stop ${VELBRASK_WINE_SESSION})
set_tests_properties(wine_session.start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_session.stop PROPERTIES FIXTURES_CLEANUP wine)
