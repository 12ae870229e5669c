# The installed program finds its content beside itself, so the prefix may be anywhere and may be moved.

install(TARGETS hollow-spire DESTINATION bin)
install(DIRECTORY assets DESTINATION share/hollow-spire)
install(FILES packaging/hollow-spire.desktop DESTINATION share/applications)
install(FILES assets/Icons/hollow_spire.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hollow-spire.svg)
