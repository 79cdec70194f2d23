# vantle_protobuf_generate(<target> <proto files...>)
#
# Runs protoc on the given .proto files (paths relative to the calling folder)
# and adds the generated C++ to <target>. Generated headers are included as
# "<folder>/<name>.pb.h" relative to the target's generated root.
function(vantle_protobuf_generate target)
  set(out_root "${CMAKE_CURRENT_BINARY_DIR}/generated")
  file(MAKE_DIRECTORY "${out_root}")
  set(generated)
  foreach(proto IN LISTS ARGN)
    get_filename_component(abs "${proto}" ABSOLUTE)
    get_filename_component(name "${proto}" NAME_WE)
    get_filename_component(dir "${abs}" DIRECTORY)
    set(cc "${out_root}/${name}.pb.cc")
    set(h "${out_root}/${name}.pb.h")
    add_custom_command(
      OUTPUT "${cc}" "${h}"
      COMMAND protobuf::protoc --cpp_out=${out_root} -I "${dir}" "${abs}"
      DEPENDS "${abs}" protobuf::protoc
      COMMENT "protoc ${name}.proto"
      VERBATIM)
    list(APPEND generated "${cc}" "${h}")
  endforeach()
  if(generated)
    target_sources(${target} PRIVATE ${generated})
    # Generated code is not ours: keep it out of -Werror's reach.
    set_source_files_properties(${generated} PROPERTIES COMPILE_OPTIONS "-w")
    target_include_directories(${target} SYSTEM PUBLIC "${out_root}")
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
  endif()
endfunction()
