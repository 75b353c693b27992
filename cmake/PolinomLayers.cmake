# The layers of the source tree, each one library: system, platform, component, then what stands on
# them (the window backends, app/, cli/, the tests' support). Every header is included by its path
# from the tree's root ("platform/Memo.h"), but no library offers the root itself: each offers a
# folder of its own holding links to its own headers only, so a file sees the headers of its own
# layer and of the layers it links, and the build refuses an include that reaches upwards.
#
#   polinom_layer_headers(TARGET FOLDER)   FOLDER relative to the root, its headers (not those of
#                                          its subfolders) offered by TARGET
function(polinom_layer_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
