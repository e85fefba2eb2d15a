# What a Linux user installs: the two programs, the desktop entry, the icon,
# the AppStream metainfo, the manual pages and the bash completion, into a
# .deb built by CPack (scripts/package.sh) whose dependencies dpkg-shlibdeps
# reads from the programs.
include(GNUInstallDirs)
set(umo_app_id org.umoruntime.UmoRuntime)
set(umo_pkg_dir ${CMAKE_SOURCE_DIR}/packaging)
set(umo_pkg_out ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS umo-runtime umo-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The demo level, written by the tool at build time, which the menu's entry
# plays: a player who starts the program from the menu has no level of their
# own yet.
set(UMO_DEMO_DIR ${CMAKE_INSTALL_FULL_DATADIR}/umo-runtime/demo)
set(umo_demo_out ${umo_pkg_out}/demo)
add_custom_command(OUTPUT ${umo_pkg_out}/demo.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${umo_demo_out}
  COMMAND $<TARGET_FILE:umo-tool> demo ${umo_demo_out} > /dev/null
  COMMAND ${CMAKE_COMMAND} -E touch ${umo_pkg_out}/demo.stamp
  DEPENDS umo-tool)
add_custom_target(umo_packaged_demo DEPENDS ${umo_pkg_out}/demo.stamp)
install(DIRECTORY ${umo_demo_out}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/umo-runtime/demo
  OPTIONAL)
configure_file(${umo_pkg_dir}/${umo_app_id}.desktop.in ${umo_pkg_out}/${umo_app_id}.desktop
  @ONLY)
install(FILES ${umo_pkg_out}/${umo_app_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${umo_pkg_dir}/${umo_app_id}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${umo_pkg_dir}/${umo_app_id}.metainfo.xml ${umo_pkg_out}/${umo_app_id}.metainfo.xml
  @ONLY)
install(FILES ${umo_pkg_out}/${umo_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${umo_pkg_dir}/umo-tool.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME umo-tool)
install(FILES ${umo_pkg_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/umo-runtime)

# The manual pages and the change log carry the version and are installed
# compressed, as Debian keeps them (gzip -n: the same bytes on every build).
set(umo_man_pages umo-runtime.6 umo-tool.1)
set(umo_man_outputs)
foreach(page ${umo_man_pages} changelog)
  configure_file(${umo_pkg_dir}/${page} ${umo_pkg_out}/${page} @ONLY)
  add_custom_command(OUTPUT ${umo_pkg_out}/${page}.gz
    COMMAND gzip -9n -c ${page} > ${page}.gz.tmp
    COMMAND ${CMAKE_COMMAND} -E rename ${page}.gz.tmp ${page}.gz
    WORKING_DIRECTORY ${umo_pkg_out}
    DEPENDS ${umo_pkg_out}/${page})
  list(APPEND umo_man_outputs ${umo_pkg_out}/${page}.gz)
endforeach()
foreach(page ${umo_man_pages})
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${umo_pkg_out}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
install(FILES ${umo_pkg_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/umo-runtime)
add_custom_target(umo_man_pages ALL DEPENDS ${umo_man_outputs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME umo-runtime)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Umo Runtime developers <developers@umoruntime.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person levels made with the Umo editor")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "umo-runtime plays one level made by the Umo editor: its meshes, lights,
materials, animations, event scripts, sounds and fog, with a revolver in
the player's hands and zombies that notice you, walk up and strike.

umo-tool prints and writes the level files, checks a game directory, packs
its textures and writes a demo level to play.")
# Not "games": that section keeps its programs in /usr/games, off most paths.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the GL library at run time, where dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libgl1-mesa-dri)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
