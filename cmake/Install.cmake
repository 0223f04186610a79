# Installation: the program folder in lib/tavrin (the programs under their exact file names, with
# the folders they read beside them), lower-case links in bin, and the desktop's entries, file
# types and icons in share. `cmake --install` puts it under any prefix; CPack makes a .deb of it.

set(TAVRIN_PROGRAM_DIR lib/tavrin)
set(bin ${CMAKE_BINARY_DIR}/bin)

# Every program, in the program folder. Setup.exe and Start.exe are the CD launchers, Tavrin.lom
# the installer that Make copies into Setup folders.
set(tavrin_installed_programs
  Vistrel tavrin_program tavrined_program reelcraft_program rectangle_program installer_program
  launcher_setup launcher_presentation tvscript tvimage tvpack)
install(TARGETS ${tavrin_installed_programs} RUNTIME DESTINATION ${TAVRIN_PROGRAM_DIR})

# Make copies the runtime from Tavrin.lon, and the project manager starts new projects from
# SimpleTemplate.tvs; the wizard reads Templates/.
install(PROGRAMS ${bin}/Tavrin.lon DESTINATION ${TAVRIN_PROGRAM_DIR})
install(FILES ${bin}/SimpleTemplate.tvs DESTINATION ${TAVRIN_PROGRAM_DIR})
install(DIRECTORY ${bin}/Templates DESTINATION ${TAVRIN_PROGRAM_DIR})
install(DIRECTORY DESTINATION ${TAVRIN_PROGRAM_DIR}/Scripts)
# The sample presentation, Samples/Demo/ with the media made at build time.
install(DIRECTORY ${bin}/Samples/Demo DESTINATION ${TAVRIN_PROGRAM_DIR}/Samples)
# An installed program folder is shared and read-only: this file tells the programs to write into
# the user's data folder (platform/system/user_folder.h).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrin-installed DESTINATION ${TAVRIN_PROGRAM_DIR})

# The command-line links, relative so that the prefix can move.
foreach(pair vistrel:Vistrel.dll tavrin:Tavrin.exe tavrined:TavrinEd.exe reelcraft:Reelcraft.exe
             rectangle:Rectangle.exe)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 link)
  list(GET pair 1 target)
  install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${dir}\")
    file(CREATE_LINK \"../${TAVRIN_PROGRAM_DIR}/${target}\" \"\${dir}/${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${dir}/${link}\")")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/vistrel.desktop ${CMAKE_SOURCE_DIR}/packaging/tavrined.desktop
              ${CMAKE_SOURCE_DIR}/packaging/tavrin.desktop ${CMAKE_SOURCE_DIR}/packaging/reelcraft.desktop
              ${CMAKE_SOURCE_DIR}/packaging/rectangle.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrin.xml DESTINATION share/mime/packages)
install(DIRECTORY ${TAVRIN_ICON_THEME_DIR}/ DESTINATION share/icons/hicolor)

# What an install needs built, so that packaging builds only this and not the tests.
# Manual/ and AnimHelp/ come from resources/manual's own install rules.
add_custom_target(tavrin_installables DEPENDS ${tavrin_installed_programs} tavrin_program_folder tavrin_templates
                                              tavrin_theme_icons tavrin_demo_sample manual)

# Installs into a temporary prefix and checks the result; it builds nothing.
add_test(NAME install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/install-test
          -P ${CMAKE_SOURCE_DIR}/packaging/tests/install_test.cmake)
set_tests_properties(install PROPERTIES LABELS install)
