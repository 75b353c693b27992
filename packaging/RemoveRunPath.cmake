# Run by cpack on the files it is about to pack: the Debian package's programs, plugin and libraries
# find the libraries in the system's own library folder, with no search path of their own.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(file MATCHES "/usr/bin/|\\.so(\\.[0-9.]+)?$" AND NOT IS_SYMLINK ${file})
    file(RPATH_REMOVE FILE ${file})
  endif()
endforeach()
