# clang-tidy and clang-format over the project's own natively built sources.
find_program(CLANG_TIDY_RUNNER NAMES run-clang-tidy run-clang-tidy-14 REQUIRED)
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)

file(GLOB_RECURSE lint_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/schedule/*.cpp ${PROJECT_SOURCE_DIR}/cli/*.cpp ${PROJECT_SOURCE_DIR}/ui/qt/*.cpp
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.cpp)
file(GLOB_RECURSE format_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/schedule/*.[ch]* ${PROJECT_SOURCE_DIR}/cli/*.[ch]* ${PROJECT_SOURCE_DIR}/ui/*.cpp
  ${PROJECT_SOURCE_DIR}/ui/*.h ${PROJECT_SOURCE_DIR}/tests/*.[ch]* ${PROJECT_SOURCE_DIR}/bench/*.[ch]*)
list(FILTER format_sources EXCLUDE REGEX "\\.(txt|cmake)$")

add_test(NAME lint.clang_tidy COMMAND ${CLANG_TIDY_RUNNER} -quiet -p ${PROJECT_BINARY_DIR} ${lint_sources})
add_test(NAME lint.clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${format_sources})
