# Run by CPack on the package's staging folder, before it packs it, to add
# what Debian asks of a package beyond what `cmake --install` installs:
# the copyright file and the changelog in its documentation folder, and
# manual pages and changelog compressed, with gzip -9n so that the same
# files make the same package.
find_program(GZIP gzip REQUIRED)
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(CHMOD "${usr}/share/doc" "${doc}" PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
file(COPY "${CPACK_STIRPS_DEBIAN_FILES}/copyright" "${CPACK_STIRPS_DEBIAN_FILES}/changelog"
     DESTINATION "${doc}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB_RECURSE manualPages "${usr}/share/man/*")
foreach(file IN LISTS manualPages ITEMS "${doc}/changelog")
  execute_process(COMMAND "${GZIP}" -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
