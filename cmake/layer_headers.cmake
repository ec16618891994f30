# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Each layer is included by its path from the project's root
# ("ui/platform/faces.h"), but the root itself is no include directory: that
# would let any layer reach every other. Instead each layer's headers get an
# include root of their own in the build tree, holding one forwarding header
# for each, and a target sees the roots of what it links alone. An include of
# a layer above, or beside, fails to compile. HEADERS names the few headers
# of the folder that the target gives, where one folder holds more than one
# layer's, as the tests' support does; without it, it gives them all.
#   orvane_layer_headers(TARGET PUBLIC|PRIVATE|INTERFACE DIR [HEADERS NAME...])
function(orvane_layer_headers target scope dir)
  cmake_parse_arguments(LAYER "" "" "HEADERS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layer_headers/${target})
  if(LAYER_HEADERS)
    set(headers ${LAYER_HEADERS})
  else()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  endif()
  foreach(header IN LISTS headers)
    set(source ${PROJECT_SOURCE_DIR}/${dir}/${header})
    file(CONFIGURE OUTPUT ${root}/${dir}/${header} CONTENT "#pragma once\n#include \"@source@\"\n" @ONLY)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
