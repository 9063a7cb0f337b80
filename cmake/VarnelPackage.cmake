# The game's version, and the Debian package that `make package` builds with CPack.
#
# The package lays the game out as Debian lays out games: the commands in /usr/games, the programs
# (which look for their files beside themselves) in /usr/lib/games/varnel, the pictures, sounds and
# data in /usr/share/games/varnel with links to them beside the programs; the desktop entry, the icon,
# the AppStream metainfo, the manual pages, the copyright file and the changelog where the desktop and
# Debian look for them. These rules belong to the install component "deb" alone: `make install` keeps
# its own layout (src/app/CMakeLists.txt).
set(VARNEL_VERSION 1.0.0)
# The day of this version's release, for the metainfo and the changelog.
set(VARNEL_RELEASE_DATE 2027-01-02)
set(VARNEL_RELEASE_DATE_RFC2822 "Sat, 02 Jan 2027 12:00:00 +0000")
set(VARNEL_MAINTAINER "Varnel Boxing Manager developers <developers@varnel-game.org>")
# Where the project's site serves the screenshots the metainfo lists (tools/shots makes them).
set(VARNEL_HOMEPAGE "https://varnel-game.org" CACHE STRING "The game's home page")

target_compile_definitions(varnel PRIVATE VARNEL_VERSION="${VARNEL_VERSION}")
target_compile_definitions(varnel-tool PRIVATE VARNEL_VERSION="${VARNEL_VERSION}")

set(VARNEL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VARNEL_PACKAGE_BUILD ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${VARNEL_PACKAGE_BUILD})

# The manual pages and the metainfo with this version in them; the manual pages and the changelog
# compressed as Debian wants them (the most compression, no time stamp).
find_program(VARNEL_GZIP gzip REQUIRED)
set(packaging_outputs)
foreach(page varnel.6 varnel-tool.6)
  configure_file(${VARNEL_PACKAGING_DIR}/man/${page} ${VARNEL_PACKAGE_BUILD}/${page} @ONLY)
  add_custom_command(OUTPUT ${VARNEL_PACKAGE_BUILD}/${page}.gz
                     COMMAND ${VARNEL_GZIP} -9nc ${VARNEL_PACKAGE_BUILD}/${page} > ${VARNEL_PACKAGE_BUILD}/${page}.gz
                     DEPENDS ${VARNEL_PACKAGE_BUILD}/${page} VERBATIM)
  list(APPEND packaging_outputs ${VARNEL_PACKAGE_BUILD}/${page}.gz)
endforeach()
configure_file(${VARNEL_PACKAGING_DIR}/changelog ${VARNEL_PACKAGE_BUILD}/changelog @ONLY)
add_custom_command(OUTPUT ${VARNEL_PACKAGE_BUILD}/changelog.gz
                   COMMAND ${VARNEL_GZIP} -9nc ${VARNEL_PACKAGE_BUILD}/changelog > ${VARNEL_PACKAGE_BUILD}/changelog.gz
                   DEPENDS ${VARNEL_PACKAGE_BUILD}/changelog VERBATIM)
list(APPEND packaging_outputs ${VARNEL_PACKAGE_BUILD}/changelog.gz)
configure_file(${VARNEL_PACKAGING_DIR}/varnel.metainfo.xml
               ${VARNEL_PACKAGE_BUILD}/org.varnel_game.BoxingManager.metainfo.xml @ONLY)
add_custom_target(packaging_files ALL DEPENDS ${packaging_outputs})

set(deb_lib lib/games/varnel)
set(deb_share share/games/varnel)
install(TARGETS varnel varnel-tool RUNTIME DESTINATION ${deb_lib} COMPONENT deb EXCLUDE_FROM_ALL)
install(DIRECTORY ${VARNEL_RUNTIME_DIR}/gfx ${VARNEL_RUNTIME_DIR}/snd ${VARNEL_RUNTIME_DIR}/data
        DESTINATION ${deb_share} COMPONENT deb EXCLUDE_FROM_ALL)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/games\")
  foreach(program varnel varnel-tool)
    file(CREATE_LINK ../lib/games/varnel/\${program} \"\${root}/games/\${program}\" SYMBOLIC)
  endforeach()
  foreach(folder gfx snd data)
    file(CREATE_LINK ../../../share/games/varnel/\${folder} \"\${root}/${deb_lib}/\${folder}\" SYMBOLIC)
  endforeach()" COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/src/app/varnel.desktop DESTINATION share/applications
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${VARNEL_RUNTIME_DIR}/gfx/icon.png DESTINATION share/icons/hicolor/64x64/apps RENAME varnel.png
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${VARNEL_PACKAGE_BUILD}/org.varnel_game.BoxingManager.metainfo.xml DESTINATION share/metainfo
        COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${VARNEL_PACKAGE_BUILD}/varnel.6.gz ${VARNEL_PACKAGE_BUILD}/varnel-tool.6.gz
        DESTINATION share/man/man6 COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${VARNEL_PACKAGING_DIR}/copyright ${VARNEL_PACKAGE_BUILD}/changelog.gz
        DESTINATION share/doc/varnel COMPONENT deb EXCLUDE_FROM_ALL)

# CPack: one .deb of the "deb" component under /usr, its dependencies worked out by dpkg-shlibdeps
# from the libraries the programs link.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE VARNEL_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT VARNEL_DEB_ARCH)
  set(VARNEL_DEB_ARCH amd64)
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VERSION ${VARNEL_VERSION})
set(CPACK_PACKAGE_CONTACT "${VARNEL_MAINTAINER}")
set(CPACK_PACKAGE_FILE_NAME varnel_${VARNEL_VERSION}_${VARNEL_DEB_ARCH})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};varnel;deb;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VARNEL_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the GLX library (libGL.so.1) itself at run time, where dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VARNEL_HOMEPAGE})
# CPack starts each line after the first with a space and turns an empty one into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "boxing-manager career game
Varnel Boxing Manager is a single-player career game: create a manager,
run a stable of up to six boxers, train them, book fights in seventeen
weight categories, watch the bouts in real time from above (or have them
resolved at once), keep the bank account out of the red and advance the
calendar month by month.

The package also holds varnel-tool, which plays worlds, bouts and careers
without a window: a balance lab for modders.")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
