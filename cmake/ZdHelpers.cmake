# zd_library(NAME SOURCES ... [LIBS ...]): a static library of the project.
function(zd_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# zd_test(NAME SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...]): one QtTest executable run
# headless by ctest. Tests find the generator through ZD_LUMOGEN and the program folder
# through ZD_APP_DIR. The locale is fixed: the interface language follows it. No test reaches
# the user's desktop keyring (no session bus) or writes into the user's configuration folder.
function(zd_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE
    ZD_LUMOGEN="${ZD_BIN_DIR}/lumogen"
    ZD_APP_DIR="${ZD_APP_DIR}"
    ZD_BIN_DIR="${ZD_BIN_DIR}"
    ZD_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(TARGET lumogen)
    add_dependencies(${name} lumogen)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ZD_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;LC_ALL=C.UTF-8;DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/zd-test-bus;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-tmp/config")
endfunction()

# zd_app_executable(NAME ...): an executable that lives in the program folder.
function(zd_app_executable name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZD_APP_DIR})
endfunction()

# zd_tool_executable(NAME ...): a helper executable in build/bin.
function(zd_tool_executable name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZD_BIN_DIR})
endfunction()

# zd_install_program(NAME): installs a program of the program folder (stripped by
# cmake --install --strip) and its launcher on the PATH. The program finds its folder through
# the real executable, so a relative link is enough as launcher, at any prefix.
function(zd_install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${ZD_INSTALL_APPDIR})
  set(link ${CMAKE_BINARY_DIR}/launchers/${name})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launchers)
  file(CREATE_LINK ../${ZD_INSTALL_APPDIR}/${name} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
