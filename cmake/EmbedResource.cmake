# polinom_embed_resource(TARGET NAME FILE): compiles FILE's bytes into TARGET as the resource NAME.
function(polinom_embed_resource target name file)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/resource_${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DINPUT=${file} -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteResourceSource.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/WriteResourceSource.cmake
    COMMENT "Embedding resource ${name}")
  target_sources(${target} PRIVATE ${output})
endfunction()
