# The libraries that come ready-made with the toolchain, and their copies in bin/.

function(yk_copy_runtime name)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${name} is not installed; ./dev build installs what is missing.")
    endif()
    configure_file(${path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} COPYONLY)
endfunction()

yk_copy_runtime(libstdc++-6.dll)
yk_copy_runtime(libwinpthread-1.dll)
yk_copy_runtime(zlib1.dll)
if(YK_ARCH STREQUAL "i686")
    yk_copy_runtime(libgcc_s_dw2-1.dll)
else()
    yk_copy_runtime(libgcc_s_seh-1.dll)
endif()
if(YK_CHECKED)
    yk_copy_runtime(libssp-0.dll)
endif()

add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE z)
