# The layers of the source tree, each one library: system, platform, component, then what stands on
# them (the window backends, app/, cli/, the tests' support). A layer's own headers are included by
# their path from the tree's root ("platform/TextGrowth.h"), the headers it offers other programs by
# their path under include/ ("polinom/platform/Memo.h"); but no library offers the root or include/
# themselves: each offers a folder of its own holding links to its own headers only, so a file sees
# the headers of its own layer and of the layers it links, and the build refuses an include that
# reaches upwards.
#
#   polinom_layer_headers(TARGET FOLDER [PUBLIC_HEADERS SUBFOLDER])
#       FOLDER relative to the root, its headers (not those of its subfolders) offered by TARGET;
#       with PUBLIC_HEADERS, also those of include/SUBFOLDER, the ones installed for other programs
function(polinom_layer_headers target folder)
  cmake_parse_arguments(ARG "" "PUBLIC_HEADERS" "" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  polinom_link_headers(${root} ${PROJECT_SOURCE_DIR} ${folder})
  if(ARG_PUBLIC_HEADERS)
    polinom_link_headers(${root} ${PROJECT_SOURCE_DIR}/include ${ARG_PUBLIC_HEADERS})
  endif()
  # Only the build offers these folders; an installed library's own headers are under its prefix.
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  # The generated headers: the version and the export macros (see PolinomLibraries.cmake).
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)
endfunction()

# Links the headers of BASE/FOLDER into ROOT/FOLDER.
function(polinom_link_headers root base folder)
  file(GLOB headers CONFIGURE_DEPENDS ${base}/${folder}/*.h)
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
endfunction()

# A layer links the layers under it, but a target folded into a shared library, or one that links
# the shared libraries (the programs, marked POLINOM_LINKS_SHARED), must not get the static ones
# too: a second copy of a layer beside the shared library's would hold state of its own.
#
#   polinom_link_layers(TARGET LAYER...)
function(polinom_link_layers target)
  if(NOT POLINOM_SHARED)
    target_link_libraries(${target} PUBLIC ${ARGN})
    return()
  endif()
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} PUBLIC "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:POLINOM_LINKS_SHARED>>>:${layer}>")
  endforeach()
endfunction()
