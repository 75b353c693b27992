# `cpack -G DEB` in the build folder: a .deb per install component, split as Debian splits shared
# libraries: libpolinom1 and libpolinom-qt1 (each shared library by its SONAME, with its shlibs
# file), libpolinom-dev and libpolinom-qt-dev (headers, the .so links, the CMake package and the
# pkg-config files, each depending on its library of exactly this version), polinom (the programs)
# and polinom-designer-plugin (the Qt Designer plugin). With POLINOM_SHARED=OFF the -dev packages
# hold static libraries and there is no library package. All under /usr, binaries stripped and with
# no search path of their own, their dependencies computed by dpkg-shlibdeps.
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
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/RemoveRunPath.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/RemoveLdconfigCalls.cmake)
# The library packages' shlibs files tell other packages built against them what to depend on:
# each library by its SONAME, at exactly this version. They are written here rather than by cpack,
# which would run `file` on every file of every package to find the libraries, the reference
# manual's hundreds of files included. dpkg-shlibdeps runs in each package's folder of files,
# beside the others: it finds this build's own libraries in theirs. The -dev packages hold no
# program or shared library, and their dependencies are written below: they are not scanned.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../Runtime/usr/${CMAKE_INSTALL_LIBDIR}
    ../QtRuntime/usr/${CMAKE_INSTALL_LIBDIR})
set(polinom_runtime_depends "")
set(polinom_qt_runtime_depends "")
if(POLINOM_SHARED)
  set(polinom_runtime_depends ", libpolinom${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
  set(polinom_qt_runtime_depends ", libpolinom-qt${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
endif()

# Each package's synopsis is the first line of its description, the rest its extended description.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME polinom)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION math)
# Qt's Wayland plugin is loaded, not linked: without it the desktop program would start on a
# Wayland desktop only through its X server.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "qt6-wayland${polinom_runtime_depends}${polinom_qt_runtime_depends}")
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "adds two polynomials with integer coefficients
Polinom takes two polynomials, each as one line of integer
coefficients with the constant term first, and writes both and their sum in
readable form. The desktop program shows them in a read-only text box and
announces each step in a message box; polinom-cli does the same work on a
command line, without a display.")

set(polinom_so ${PROJECT_VERSION_MAJOR})
# polinom_library_control(COMPONENT LIBRARY PACKAGE): the control files a library's package
# carries besides its own: ldconfig's trigger and the shlibs file.
function(polinom_library_control component library package)
  set(folder ${PROJECT_BINARY_DIR}/packaging/${package})
  file(WRITE ${folder}/shlibs "${library} ${polinom_so} ${package} (= ${PROJECT_VERSION})\n")
  set(CPACK_DEBIAN_${component}_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/deb/triggers ${folder}/shlibs
      PARENT_SCOPE)
endfunction()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libpolinom${polinom_so})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
polinom_library_control(RUNTIME libpolinom libpolinom${polinom_so})
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "polynomial memo component for C++ programs (shared library)
TPolinom is a read-only memo that takes two polynomials as lines of integer
coefficients and writes both and their sum in readable form, announcing each
step with a message. This package holds its shared library, with the class
library it is built on. It needs no window system.")

set(CPACK_DEBIAN_QTRUNTIME_PACKAGE_NAME libpolinom-qt${polinom_so})
set(CPACK_DEBIAN_QTRUNTIME_PACKAGE_SECTION libs)
polinom_library_control(QTRUNTIME libpolinom-qt libpolinom-qt${polinom_so})
if(POLINOM_SHARED)
  set(CPACK_DEBIAN_QTRUNTIME_PACKAGE_DEPENDS "libpolinom${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
endif()
set(CPACK_COMPONENT_QTRUNTIME_DESCRIPTION "polynomial memo component for C++ programs (Qt 6 shared library)
The window system that shows the Polinom class library's forms, memos and
message boxes with Qt 6 Widgets, and TPolinomWidget, the component as a Qt
widget, in one shared library.")

set(polinom_dev_kind "static libraries")
if(POLINOM_SHARED)
  set(polinom_dev_kind "shared library link")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libpolinom${polinom_so} (= ${PROJECT_VERSION})")
endif()
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpolinom-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "polynomial memo component for C++ programs (development files)
TPolinom is a read-only memo that takes two polynomials as lines of integer
coefficients and writes both and their sum in readable form, announcing each
step with a message. This package holds its headers and ${polinom_dev_kind}
with the class library it is built on, a CMake package (find_package(Polinom))
and a pkg-config file (polinom). It needs no window system.")

set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_NAME libpolinom-qt-dev)
set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_SECTION libdevel)
if(POLINOM_SHARED)
  set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_DEPENDS
      "libpolinom-qt${polinom_so} (= ${PROJECT_VERSION}), libpolinom-dev (= ${PROJECT_VERSION}), qt6-base-dev")
else()
  set(CPACK_DEBIAN_QTDEVELOPMENT_PACKAGE_DEPENDS
      "libpolinom-dev (= ${PROJECT_VERSION}), qt6-base-dev, libxcb1-dev, pkg-config")
endif()
set(CPACK_COMPONENT_QTDEVELOPMENT_DESCRIPTION "polynomial memo component for C++ programs (Qt 6 window system)
The window system that shows the Polinom class library's forms, memos and
message boxes with Qt 6 Widgets, and TPolinomWidget, the component as a Qt
widget: their ${polinom_dev_kind} and headers, the CMake targets Polinom::Qt
and Polinom::Widgets and the pkg-config files polinom-qt and polinom-widgets.
Install libpolinom-dev for the component itself.")

set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_NAME polinom-designer-plugin)
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNERPLUGIN_PACKAGE_DEPENDS
    "libpolinom-qt-dev (= ${PROJECT_VERSION})${polinom_runtime_depends}${polinom_qt_runtime_depends}")
set(CPACK_COMPONENT_DESIGNERPLUGIN_DESCRIPTION "polynomial memo component for C++ programs (Qt Designer plugin)
Puts TPolinomWidget, the polynomial component as a Qt widget, in the widget
box of Qt Designer (designer-qt6), in the group Polinom, with its properties
delimiter and polinoms in the property editor. In the designer the widget
shows no message box. Programs build the forms against libpolinom-qt-dev.")

# cpack packs what is built, without first building every test and benchmark (the tree's own
# preinstall step, read from the top folder's scope).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON PARENT_SCOPE)
include(CPack)
