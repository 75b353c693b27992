# `cpack -G DEB` in the build folder: a .deb of the install rules' files under /usr, stripped, with
# its dependencies computed from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polinom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# MIT: the Debian copyright file says so in its own terms (Expat), under /usr/share/doc/polinom.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Polinom developers <polinom@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adds two polynomials with integer coefficients")
# The synopsis comes from the summary; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Polinom takes two polynomials, each as one line of integer
coefficients with the constant term first, and writes both and their sum in
readable form. The desktop program shows them in a read-only text box and
announces each step in a message box; polinom-cli does the same work on a
command line, without a display.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# cpack packs what is built, without first building every test and benchmark (the tree's own
# preinstall step, read from the top folder's scope).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON PARENT_SCOPE)
include(CPack)
