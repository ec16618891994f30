# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's identity, each fact written once. The version is project()'s.
# The application id names the desktop entry, the metainfo and the icon, and
# the program tells the window system it; the icon is rendered in these sizes
# (data/render_icons.sh reads them from here), and the window's own icon is
# built into the program from the first four.
set(ORVANE_APP_ID org.orvane.Orvane)
set(ORVANE_ICON_SIZES 16 24 32 48 64 128 256)
set(ORVANE_WINDOW_ICON_SIZES 16 32 48 64)

function(orvane_expect file pattern what)
  file(READ ${file} text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${file} does not have ${what}, as cmake/identity.cmake and project() have it")
  endif()
endfunction()

# The files that must say the same for themselves are checked against these
# facts whenever the build is configured, the package build's included.
function(orvane_check_identity)
  set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
  set(entry ${PROJECT_SOURCE_DIR}/data/${ORVANE_APP_ID}.desktop)
  set(metainfo ${PROJECT_SOURCE_DIR}/data/${ORVANE_APP_ID}.metainfo.xml)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog} ${entry} ${metainfo})

  string(REPLACE "." "\\." version ${PROJECT_VERSION})
  string(REPLACE "." "\\." id ${ORVANE_APP_ID})
  orvane_expect(${changelog} "^orvane \\(${version}\\) " "version ${PROJECT_VERSION} in its first entry")
  orvane_expect(${metainfo} "<id>${id}</id>" "the id ${ORVANE_APP_ID}")
  orvane_expect(${metainfo} "<launchable type=\"desktop-id\">${id}\\.desktop</launchable>"
                "the desktop entry ${ORVANE_APP_ID}.desktop")
  orvane_expect(${metainfo} "<releases>[ \n]*<release version=\"${version}\""
                "version ${PROJECT_VERSION} as its newest release")
  orvane_expect(${entry} "\nIcon=${id}\n" "the icon ${ORVANE_APP_ID}")

  file(GLOB rendered RELATIVE ${PROJECT_SOURCE_DIR}/data/icons ${PROJECT_SOURCE_DIR}/data/icons/*.png)
  set(expected)
  foreach(size ${ORVANE_ICON_SIZES})
    list(APPEND expected ${ORVANE_APP_ID}-${size}.png)
  endforeach()
  list(SORT rendered COMPARE NATURAL)
  list(SORT expected COMPARE NATURAL)
  if(NOT rendered STREQUAL expected)
    message(FATAL_ERROR
            "data/icons/ holds ${rendered}, not the sizes ${ORVANE_ICON_SIZES}: data/render_icons.sh renders them")
  endif()
  foreach(size ${ORVANE_WINDOW_ICON_SIZES})
    if(NOT size IN_LIST ORVANE_ICON_SIZES)
      message(FATAL_ERROR "the window's icon size ${size} is not one of the icon's sizes ${ORVANE_ICON_SIZES}")
    endif()
  endforeach()
endfunction()

orvane_check_identity()
