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

# polinom_icon_file(TARGET ICO PNG_DIR SIZE...): gathers PNG_DIR/SIZE.png, rendered by
# polinom_render_icon, into the Windows icon file ICO, under the custom target TARGET.
find_program(POLINOM_ICOTOOL icotool)

function(polinom_icon_file target ico png_dir)
  if(NOT POLINOM_ICOTOOL)
    message(FATAL_ERROR "icotool (Debian package icoutils) makes the Windows icon; make windows installs it")
  endif()
  set(pngs "")
  set(arguments "")
  foreach(size IN LISTS ARGN)
    list(APPEND pngs ${png_dir}/${size}.png)
    # The largest is stored as PNG, as Windows keeps its 256-pixel icons.
    if(size EQUAL 256)
      list(APPEND arguments --raw=${png_dir}/${size}.png)
    else()
      list(APPEND arguments ${png_dir}/${size}.png)
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${ico}
    COMMAND ${POLINOM_ICOTOOL} --create --output=${ico} ${arguments}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon")
  add_custom_target(${target} ALL DEPENDS ${ico})
endfunction()
