# cmake --install: the program folder, a launcher on the PATH, a desktop entry that opens
# recordings, the icon and the *.lumo MIME type.
include(GNUInstallDirs)
set(ZD_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/zidadarero)

# The whole program folder, as the build made it (INI files, img/, language/, programs).
install(DIRECTORY ${ZD_APP_DIR}/ DESTINATION ${ZD_INSTALL_APPDIR} USE_SOURCE_PERMISSIONS)

# The program changes into its own folder, found through the real executable, so a plain
# link is enough as launcher.
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  file(CREATE_LINK \"../${ZD_INSTALL_APPDIR}/zidadarero\" \"\${bindir}/zidadarero\" SYMBOLIC)
")

set(ZD_LAUNCHER ${CMAKE_INSTALL_FULL_BINDIR}/zidadarero)
configure_file(${CMAKE_SOURCE_DIR}/data/zidadarero.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/zidadarero.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zidadarero.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/zidadarero-lumo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/img/win_icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME zidadarero.png)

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
