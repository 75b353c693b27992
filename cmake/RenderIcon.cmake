# polinom_render_icon(TARGET SVG OUTPUT_DIR SIZE...): renders SVG as OUTPUT_DIR/SIZE.png, a square
# of SIZE pixels for each SIZE, under the custom target TARGET, built with everything else.
find_program(POLINOM_RSVG_CONVERT rsvg-convert REQUIRED)

function(polinom_render_icon target svg output_dir)
  set(outputs "")
  foreach(size IN LISTS ARGN)
    set(output ${output_dir}/${size}.png)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${POLINOM_RSVG_CONVERT} --width=${size} --height=${size} --output=${output} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the icon at ${size}x${size}")
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
