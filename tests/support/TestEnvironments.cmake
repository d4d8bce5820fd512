# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# The report must come out the same whatever the user's locale and time
# zone: C, Russian and Turkish (whose dotless i breaks naive case mapping),
# on both sides of the date line. The locales are compiled into the build
# tree, so no system locale needs to be installed.
set(VELBRASK_LOCALE_DIR ${PROJECT_BINARY_DIR}/locales)
velbrask_add_test(NAME support.locales TIMEOUT 120
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/generate_locales.sh ${VELBRASK_LOCALE_DIR} ru_RU tr_TR
  PROPERTIES FIXTURES_SETUP locales)

set(VELBRASK_TEST_ENVIRONMENTS c_kiritimati ru_pago_pago tr_gmt_minus_12)
set(VELBRASK_ENV_c_kiritimati LC_ALL=C TZ=Pacific/Kiritimati)
set(VELBRASK_ENV_ru_pago_pago LC_ALL=ru_RU.UTF-8 LOCPATH=${VELBRASK_LOCALE_DIR} TZ=Pacific/Pago_Pago)
set(VELBRASK_ENV_tr_gmt_minus_12 LC_ALL=tr_TR.UTF-8 LOCPATH=${VELBRASK_LOCALE_DIR} TZ=Etc/GMT+12)
