# Precompiled headers, which cut the time for a source to a third. CMake's own would be compiled once for each target,
# and would keep ccache from sharing results between checkouts.
set(precompiled_dir ${PROJECT_BINARY_DIR}/precompiled)

# Compiles cmake/precompiled/<name>.h; further arguments are system include folders.
function(yk_add_precompiled name)
    set(header ${precompiled_dir}/${name}.h)
    configure_file(cmake/precompiled/${name}.h ${header} COPYONLY)

    get_directory_property(options COMPILE_OPTIONS)
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    list(TRANSFORM ARGN PREPEND -isystem OUTPUT_VARIABLE includes)
    set(compile ${CMAKE_CXX_COMPILER} -std=gnu++${CMAKE_CXX_STANDARD} ${options} ${definitions} ${includes}
        -I${PROJECT_SOURCE_DIR}/platform/framework/include -x c++-header ${header})

    # The compiled header differs from one run to the next, so ccache is given the preprocessed text to go by.
    add_custom_command(OUTPUT ${header}.gch
        BYPRODUCTS ${header}.gch.sum
        COMMAND ${compile} -E -P -dD | sha256sum > ${header}.gch.sum
        COMMAND ${compile} -MD -MF ${header}.d -MT ${header}.gch -o ${header}.gch
        DEPENDS ${header}
        DEPFILE ${header}.d
        COMMENT "Precompiling ${name}.h"
        VERBATIM)
    add_custom_target(precompiled_${name} DEPENDS ${header}.gch)
endfunction()

function(yk_use_precompiled target name)
    set(header ${precompiled_dir}/${name}.h)
    add_dependencies(${target} precompiled_${name})
    target_compile_options(${target} PRIVATE -Winvalid-pch -fpch-preprocess "SHELL:-include \"${header}\"")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${header}.gch)
endfunction()

yk_add_precompiled(System)
