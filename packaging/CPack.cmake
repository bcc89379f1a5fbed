# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by scripts/package.sh in a tree of its own (with
# Debian's compiler flags and its programs in /usr/games). Its version is the
# project's, which is also what `kelvory --version` prints.
set(CPACK_PACKAGE_NAME kelvory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelvory developers")
set(CPACK_PACKAGE_CONTACT "${KELVORY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of freeing a network from copies of Windows")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
# Every program in the package is stripped as Debian strips it: no symbols,
# and no .comment or .note section (which name the compiler and its version).
# The script runs on the staged files, so a program added to the install
# rules is stripped without a change here.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackage.cmake)
set(CPACK_KELVORY_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELVORY_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELVORY_MAINTAINER}")
# The libraries the programs link, with the versions they need, as
# dpkg-shlibdeps reads them from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Their triggers make a double click on a level pack open the game: the
# file type database learns *.kelvory, and the desktop entry's MimeType
# makes the game its handler. Qt's own words (the Yes, No and Cancel of a
# box) come in the player's language with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
# Debian's long description; CPack puts the summary line before it and
# indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ivo, a computer technician, walks a field of 15 by 20 cells where gravity
pulls every loose object down. A copy of Windows that touches a boxed
computer freezes with it; a rival-system diskette that then touches the
frozen computer destroys every copy of Windows touching it. Pirates, worms,
a runaway mouse, elevators, false floors and password gates stand in the way.
.
The package holds the game with its level editor and campaign, and
kelvory-cli, which plays, prints and verifies levels without a window.")
include(CPack)
