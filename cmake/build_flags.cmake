# SPDX-FileCopyrightText: 2026 The Orvane developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and sanitizers for Orvane's own targets, which link
# orvane_build_flags; nothing else a build compiles gets them. The presets
# turn warnings into errors with CMake's own CMAKE_COMPILE_WARNING_AS_ERROR
# (which `cmake --compile-no-warning-as-error` overrides).

add_library(orvane_build_flags INTERFACE)
# Left out: -Wsign-conversion, which clang's -Wconversion implies. Counts,
# slots and positions are 16-bit signed integers throughout the engine, and
# its tables are indexed with them; the warning would ask for a cast at every
# index, where each stage checks its bounds itself (and _GLIBCXX_ASSERTIONS
# below checks them again).
target_compile_options(orvane_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                                                    -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
                                                    -Wsuggest-override)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(orvane_build_flags INTERFACE -Wlogical-op -Wduplicated-cond)
endif()
# GCC 12 reports std::string concatenations as overlapping copies at -O3, a
# known false positive of that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(orvane_build_flags INTERFACE -Wno-restrict)
endif()
if(ORVANE_SANITIZE)
  target_compile_options(orvane_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=all)
  target_link_options(orvane_build_flags INTERFACE -fsanitize=address,undefined)
endif()
# The one thread beside the user interface's, at start-up, checked by the
# start-up under ThreadSanitizer.
if(ORVANE_SANITIZE_THREADS)
  target_compile_options(orvane_build_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(orvane_build_flags INTERFACE -fsanitize=thread)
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
# Nor does it convert to a char pointer, from a byte array or to an address
# implicitly, nor narrow a signal's argument into a slot's; it uses nothing
# that Qt 6.4, the oldest Qt it is built with, already calls deprecated.
add_library(orvane_program_flags INTERFACE)
target_compile_definitions(orvane_program_flags INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                                          QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
                                                          QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
                                                          QT_DISABLE_DEPRECATED_UP_TO=0x060400)
# GCC's null-dereference warning follows pointers through inlined code. In
# the program's code it has nothing to say; in the tests it flags Qt's hash
# iterators after an emptiness check and a guarded pointer after its check,
# which cannot be null there.
target_compile_options(orvane_program_flags INTERFACE -Wnull-dereference)
