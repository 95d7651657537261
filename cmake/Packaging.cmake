# How the game is installed (make install) and packaged (make deb): the
# program in bin/, its assets and settings in share/ringtoss/ (where it looks,
# beside ../share/ringtoss from its own file), and what a desktop needs to
# list it: the desktop entry, the hicolor icons and the AppStream metadata.
set(RINGTOSS_APP_ID com.smallstudio.ringtoss)
set(RINGTOSS_HOMEPAGE "https://play.google.com/store/apps/details?id=${RINGTOSS_APP_ID}"
    CACHE STRING "The game's home page in its AppStream metadata")
set(RINGTOSS_SCREENSHOTS_URL "https://smallstudio.example/ringtoss/screenshots"
    CACHE STRING "Where docs/screenshots is published, for the AppStream metadata")

install(TARGETS ringtoss RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/ringtoss/assets)
install(FILES config/settings.json DESTINATION share/ringtoss/config)
install(FILES packaging/${RINGTOSS_APP_ID}.desktop DESTINATION share/applications)
install(DIRECTORY packaging/icons/hicolor DESTINATION share/icons)
configure_file(packaging/${RINGTOSS_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${RINGTOSS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${RINGTOSS_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ringtoss)
set(CPACK_PACKAGE_VENDOR "Small Studio")
set(CPACK_PACKAGE_CONTACT "Small Studio <games@smallstudio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual arcade game: throw rings over the prizes on sliding shelves")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RINGTOSS_HOMEPAGE})
# The libraries the program links with become the package's dependencies, as
# dpkg-shlibdeps finds them (the font ships in the assets).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer is opened at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
