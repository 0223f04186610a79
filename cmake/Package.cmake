# A Debian package of the installed suite (scripts/package.sh builds it). Its dependencies come
# from dpkg-shlibdeps, which reads the libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR Northvale)
set(CPACK_PACKAGE_CONTACT "Northvale <tavrin@northvale.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Authoring and playing interactive multimedia presentations")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tavrin is a suite for interactive multimedia presentations written as tag-style scripts:
 the player Vistrel, the script editor TavrinEd, the project manager Tavrin with its setup
 builder, the animation builder Reelcraft and the measuring tool Rectangle.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by dpkg-shlibdeps because they are loaded at run time: the media plug-ins, the MIDI
# sound font and the fonts that scripts name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, fluid-soundfont-gm, fonts-liberation, qt6-image-formats-plugins")
include(CPack)
