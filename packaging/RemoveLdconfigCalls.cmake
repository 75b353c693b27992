# Run by cpack on the packages it made: a shared library's package has ldconfig triggered (its
# control file triggers), never called from maintainer scripts, which cpack writes for every package
# with a library in /usr/lib; those scripts do nothing else, so they go.
find_program(dpkg_deb dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(work ${package} DIRECTORY)
  set(work ${work}/unpacked-control)
  file(REMOVE_RECURSE ${work})
  execute_process(COMMAND ${dpkg_deb} --raw-extract ${package} ${work} COMMAND_ERROR_IS_FATAL ANY)
  if(EXISTS ${work}/DEBIAN/triggers)
    file(REMOVE ${work}/DEBIAN/postinst ${work}/DEBIAN/postrm)
    execute_process(COMMAND ${dpkg_deb} --root-owner-group --build ${work} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE ${work})
endforeach()
