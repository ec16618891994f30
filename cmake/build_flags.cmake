# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and sanitizers for Orvane's own targets, which link
# orvane_build_flags; nothing else a build compiles gets them.
option(ORVANE_WERROR "Treat compiler warnings as errors" OFF)

add_library(orvane_build_flags INTERFACE)
target_compile_options(orvane_build_flags INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports std::string concatenations as overlapping copies at -O3, a
# known false positive of that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(orvane_build_flags INTERFACE -Wno-restrict)
endif()
if(ORVANE_WERROR)
  target_compile_options(orvane_build_flags INTERFACE -Werror)
endif()
if(ORVANE_SANITIZE)
  target_compile_options(orvane_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=all)
  target_link_options(orvane_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(ORVANE_FUZZ)
  target_compile_options(orvane_build_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
# Debug builds check the bounds of every access to a standard container or
# view: a read one past the end of a text stops the tests.
target_compile_definitions(orvane_build_flags INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

# The program's own code (the windows and the program, which link
# orvane_program_flags as well) gives Qt text converted on purpose, never by
# an implicit cast from a char pointer, whose encoding would be a guess. The
# tests' JSON fixtures keep the shorter literals.
add_library(orvane_program_flags INTERFACE)
target_compile_definitions(orvane_program_flags INTERFACE QT_NO_CAST_FROM_ASCII)
