# The libraries other programs build on, and that the programs link. Shared on Linux: libpolinom
# (the component, its class library and system/) and libpolinom-qt (the Qt window system, the view
# model under it and the widget), each made of its layers' static libraries, built as
# position-independent code with every symbol hidden but those the installed headers mark with the
# export macros (POLINOM_EXPORT, POLINOM_QT_EXPORT). The in-process tests and the benchmarks link
# the layers themselves, hidden symbols and all. With POLINOM_SHARED=OFF, and on Windows, the
# layers' static libraries are what is installed, and the export macros are empty.
#
# What a program links, in the tree as installed: polinom::library (Polinom::Polinom),
# polinom::qt_library (Polinom::Qt) and Polinom::Widgets.
include(GenerateExportHeader)

set(polinom_export_dir ${PROJECT_BINARY_DIR}/generated/polinom)

if(NOT POLINOM_SHARED)
  # The same names to build as the shared libraries'.
  add_custom_target(polinom_library DEPENDS polinom_component polinom_platform polinom_system)
  add_library(polinom::library ALIAS polinom_component)
  generate_export_header(polinom_component BASE_NAME polinom EXPORT_FILE_NAME ${polinom_export_dir}/PolinomExport.h)
  if(TARGET polinom_qt)
    add_custom_target(polinom_qt_library DEPENDS polinom_qt polinom_view polinom_widgets)
    add_library(polinom::qt_library ALIAS polinom_qt)
    add_library(Polinom::Widgets ALIAS polinom_widgets)
    generate_export_header(polinom_qt BASE_NAME polinom_qt EXPORT_FILE_NAME ${polinom_export_dir}/qt/PolinomQtExport.h)
  endif()
  return()
endif()

# polinom_shared_library(TARGET OUTPUT_NAME EXPORT_NAME EXPORT_HEADER LAYER...)
#   TARGET, the shared library libOUTPUT_NAME.so.1 of the LAYERs' static libraries, whole; its
#   export macro, EXPORT_HEADER's, is the output name's in capitals (POLINOM_QT_EXPORT).
function(polinom_shared_library target output_name export_name export_header)
  add_library(${target} SHARED ${export_header})
  string(REPLACE "-" "_" base_name ${output_name})
  generate_export_header(${target} BASE_NAME ${base_name} EXPORT_FILE_NAME ${export_header})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output_name} EXPORT_NAME ${export_name} LINKER_LANGUAGE CXX
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
    POLINOM_LINKS_SHARED ON)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${ARGN}>")
  foreach(layer IN LISTS ARGN)
    set_target_properties(${layer} PROPERTIES POSITION_INDEPENDENT_CODE ON
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # The layer's headers, for the programs of the tree; installed, the prefix's include/.
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/layers/${layer}>)
  endforeach()
  target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)
  # Every symbol a library calls is in it or in a library it names: a missing export fails here,
  # not in a program. The sanitizers' run-times are the programs'.
  if(NOT POLINOM_SANITIZE AND NOT POLINOM_SANITIZE_THREAD)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

find_package(Threads REQUIRED)
polinom_shared_library(polinom_library polinom Polinom ${polinom_export_dir}/PolinomExport.h
                       polinom_component polinom_platform polinom_system)
add_library(polinom::library ALIAS polinom_library)
target_link_libraries(polinom_library PUBLIC Threads::Threads)
target_compile_features(polinom_library PUBLIC cxx_std_20)

if(TARGET polinom_qt)
  polinom_shared_library(polinom_qt_library polinom-qt Qt ${polinom_export_dir}/qt/PolinomQtExport.h
                         polinom_widgets polinom_qt polinom_view)
  add_library(polinom::qt_library ALIAS polinom_qt_library)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  target_link_libraries(polinom_qt_library PUBLIC polinom_library Qt6::Widgets)
  # Installed, it finds libpolinom beside it, wherever the tree is moved.
  set_target_properties(polinom_qt_library PROPERTIES INSTALL_RPATH "$ORIGIN")
  # The widget is in the Qt window system's library, as it stands on that window system's memo
  # view: the name a program links for it.
  add_library(polinom_widgets_library INTERFACE)
  set_target_properties(polinom_widgets_library PROPERTIES EXPORT_NAME Widgets)
  target_link_libraries(polinom_widgets_library INTERFACE polinom_qt_library)
  add_library(Polinom::Widgets ALIAS polinom_widgets_library)
endif()
