# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are
# read from the binary by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME lumenrepose)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lumenrepose")
set(CPACK_PACKAGE_CONTACT "Lumenrepose <contact@lumenrepose.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen photo slideshow and screen saver")
set(CPACK_DEBIAN_PACKAGE_NAME lumenrepose)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumenrepose <contact@lumenrepose.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not read from the binary: the panel's font (its captions are measured in
# Liberation Sans) and Qt's French texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
# What starts it when the machine is idle.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xautolock | xss-lock | xscreensaver")
# CPack puts the summary above it; this is the long description, French line included.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lumenrepose walks the folders of photographs you name, keeps the JPEG and BMP
files whose folders pass its filters (dates, words, an exclusion file) and
shows them one after another on a black window covering the screen, at random
or in sequence, fitted, filling the screen or slowly zoomed. A fast mouse
move, Escape or Q ends it at once, so that it serves as the screen saver.
Its interface is in French.
.
Diaporama de photos plein écran et économiseur d'écran, en français.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
