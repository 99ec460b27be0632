# The game looks for its content in ../share/plonkfield, so an installed tree may be moved as a whole.
# The baked content includes the fonts and their licences.
install(TARGETS plonkfield DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION share/plonkfield
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES packaging/plonkfield.desktop DESTINATION share/applications)
install(FILES content/art/app/plonkfield.svg DESTINATION share/icons/hicolor/scalable/apps)
# The tunes and some sounds are played on this sound font, whose licence asks to go with them.
install(FILES /usr/share/doc/fluid-soundfont-gm/copyright DESTINATION share/doc/plonkfield
    RENAME soundfont-LICENCE.txt OPTIONAL)
