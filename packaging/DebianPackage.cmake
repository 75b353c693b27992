# `cpack -G DEB` in the build folder: a .deb per install component, split as Debian splits a library
# of static libraries: polinom (the programs), polinom-designer-plugin (the Qt Designer plugin), libpolinom-dev (headers, the component's and the class
# library's static libraries, the CMake package and the pkg-config file) and libpolinom-qt-dev (the
# Qt window system's). All under /usr, programs stripped, their dependencies computed from the
# binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${debian_components})
set(CPACK_PACKAGE_NAME polinom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# MIT: the Debian copyright file says so in its own terms (Expat), under /usr/share/doc/PACKAGE.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Polinom developers <polinom@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Each package's synopsis is the first line of its description, the rest its extended description.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME polinom)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION math)
# Qt's Wayland plugin is loaded, not linked: without it the desktop program would start on a
# Wayland desktop only through its X server.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "adds two polynomials with integer coefficients
Polinom takes two polynomials, each as one line of integer
coefficients with the constant term first, and writes both and their sum in
readable form. The desktop program shows them in a read-only text box and
announces each step in a message box; polinom-cli does the same work on a
command line, without a display.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpolinom-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "polynomial memo component for C++ programs (development files)
TPolinom is a read-only memo that takes two polynomials as lines of integer
coefficients and writes both and their sum in readable form, announcing each
step with a message. This package holds its headers and static libraries with
the class library it is built on, a CMake package (find_package(Polinom)) and
a pkg-config file (polinom). It needs no window system.")

set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_NAME libpolinom-qt-dev)
set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_DEPENDS
    "libpolinom-dev (= ${PROJECT_VERSION}), qt6-base-dev, libxcb1-dev, pkg-config")
set(CPACK_COMPONENT_QTDEVELOPMENT_DESCRIPTION "polynomial memo component for C++ programs (Qt 6 window system)
The window system that shows the Polinom class library's forms, memos and
message boxes with Qt 6 Widgets, and TPolinomWidget, the component as a Qt
widget: their static libraries and headers, the CMake targets Polinom::Qt and
Polinom::Widgets and the pkg-config files polinom-qt and polinom-widgets.
Install libpolinom-dev for the component itself.")

set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_NAME polinom-designer-plugin)
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_DEPENDS "libpolinom-qt-dev (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_DESIGNERPLUGIN_DESCRIPTION "polynomial memo component for C++ programs (Qt Designer plugin)
Puts TPolinomWidget, the polynomial component as a Qt widget, in the widget
box of Qt Designer (designer-qt6), in the group Polinom, with its properties
delimiter and polinoms in the property editor. In the designer the widget
shows no message box. Programs build the forms against libpolinom-qt-dev.")

# cpack packs what is built, without first building every test and benchmark (the tree's own
# preinstall step, read from the top folder's scope).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON PARENT_SCOPE)
include(CPack)
