# cmake --install: the program folder, a launcher on the PATH, a desktop entry that opens
# recordings, the icon and the *.lumo MIME type.
include(GNUInstallDirs)
set(ZD_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/zidadarero)

# The whole program folder, as the build made it (INI files, img/, language/, programs).
install(DIRECTORY ${ZD_APP_DIR}/ DESTINATION ${ZD_INSTALL_APPDIR} USE_SOURCE_PERMISSIONS)

# The program changes into its own folder, found through the real executable, so plain
# links are enough as launchers: the player and LumoConverter on the PATH. The desktop entry
# names the launcher of the prefix used at install time (cmake --install --prefix P), not the
# one chosen at configure time.
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  foreach(program zidadarero LumoConverter)
    file(CREATE_LINK \"../${ZD_INSTALL_APPDIR}/\${program}\" \"\${bindir}/\${program}\" SYMBOLIC)
  endforeach()
  set(ZD_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zidadarero\")
  configure_file(\"${CMAKE_SOURCE_DIR}/data/zidadarero.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/zidadarero.desktop\" @ONLY)
")
install(FILES ${CMAKE_SOURCE_DIR}/data/zidadarero-lumo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/img/src/win_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zidadarero.svg)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/img/icons/zidadarero-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zidadarero.png)
endforeach()

# Refresh the desktop's caches when installing for real (not into a staging DESTDIR).
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    find_program(ZD_UPDATE_MIME update-mime-database)
    if(ZD_UPDATE_MIME)
      execute_process(COMMAND \${ZD_UPDATE_MIME} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
    find_program(ZD_UPDATE_DESKTOP update-desktop-database)
    if(ZD_UPDATE_DESKTOP)
      execute_process(COMMAND \${ZD_UPDATE_DESKTOP} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    endif()
  endif()
")
