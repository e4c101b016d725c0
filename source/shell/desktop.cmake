# cmake --install for the desktop: the player's program and launcher, a desktop entry that
# opens recordings, the icon and the *.lumo MIME type (the program folder's data files are
# installed by data/ and language/).
zd_install_program(zidadarero)

# The desktop entry names the launcher of the prefix used at install time (cmake --install
# --prefix P), not the one chosen at configure time; file(INSTALL) puts it in the manifest.
install(CODE "
  set(ZD_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zidadarero\")
  configure_file(\"${CMAKE_SOURCE_DIR}/data/zidadarero.desktop.in\"
    \"${CMAKE_BINARY_DIR}/install-time/zidadarero.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
    FILES \"${CMAKE_BINARY_DIR}/install-time/zidadarero.desktop\")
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
