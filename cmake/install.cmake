# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a system install of Orvane holds: the program, its manual page, its
# desktop entry, its AppStream metainfo and its icon in the hicolor theme;
# orvane-eval and its manual page. debian/ packages the same install.
include(GNUInstallDirs)

if(TARGET orvane-eval)
  install(TARGETS orvane-eval RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/doc/orvane-eval.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET orvane)
  set(desktop ${PROJECT_SOURCE_DIR}/data)

  install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/doc/orvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${desktop}/${ORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/${ORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${desktop}/${ORVANE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size ${ORVANE_ICON_SIZES})
    install(FILES ${desktop}/icons/${ORVANE_APP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ORVANE_APP_ID}.png)
  endforeach()
endif()
