# A Debian package from the install rules: in the build folder, cpack -G DEB makes
# zelt_<version>_amd64.deb, its dependencies computed from the program's libraries.
set(ZELT_MAINTAINER "Equipe ZELT <equipe@zelt.example>")

# Debian's documents of a package: the copyright and the changelog, compressed as Debian wants
# (gzip -9, without a time stamp). A package of our own is native: the changelog is changelog.gz.
set(ZELT_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog)
execute_process(COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/changelog
  OUTPUT_FILE ${ZELT_CHANGELOG} COMMAND_ERROR_IS_FATAL ANY)
install(FILES data/copyright ${ZELT_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelt)
# The manual page, compressed the same way.
set(ZELT_MANUAL ${CMAKE_BINARY_DIR}/zelt.1.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/zelt.1)
execute_process(COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/zelt.1
  OUTPUT_FILE ${ZELT_MANUAL} COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${ZELT_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Packaging installs what is built and builds nothing (not the tests or the benchmarks).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME zelt)
set(CPACK_PACKAGE_VENDOR "Equipe ZELT")
set(CPACK_PACKAGE_CONTACT "${ZELT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answer a public buying body's price quotation")
# The long description, in lines that fit Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "ZELT (Sistema de Cotação de Preço) lets a Brazilian supplier answer the price
quotation of a public buying body: it signs in with its CNPJ or CPF, opens the
buying body's .LCT quotation file, types a unit price and a brand per item,
prints the HTML price proposals and writes the answer .LCT file that goes back
to the buying body. A quotation file opens the program from the file manager.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening the documents in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
