# What Polinom::Qt needs of the system: Qt 6 Widgets, and libxcb, through which it asks whether a
# display answers before Qt starts. Required when the Qt component was asked for, looked for
# quietly otherwise, so that a program of the component alone builds without Qt.
set(_polinom_dependencies_found FALSE)
if(Polinom_FIND_REQUIRED_Qt OR Polinom_FIND_REQUIRED_Widgets)
  find_dependency(Qt6 COMPONENTS Widgets)
  find_dependency(PkgConfig)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  set(_polinom_dependencies_found TRUE)
else()
  find_package(Qt6 QUIET COMPONENTS Widgets)
  find_package(PkgConfig QUIET)
  if(Qt6_FOUND AND PKG_CONFIG_FOUND)
    pkg_check_modules(XCB QUIET IMPORTED_TARGET xcb)
    set(_polinom_dependencies_found ${XCB_FOUND})
  endif()
endif()
