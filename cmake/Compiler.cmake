# Options that hold for everything we compile.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

foreach(library IN ITEMS comctl32 shlwapi winmm mpr version ws2_32)
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l${library}")
endforeach()

set(YK_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_options(-pipe)

if(YK_CHECKED)
    # -g1 is line tables only: enough for addr2line, and cheap to write and to link.
    add_compile_options(-Og -g1 -fsanitize=undefined -fsanitize-undefined-trap-on-error -fstack-protector-strong)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fstack-protector-strong)
else()
    add_compile_options(-O2)
    add_compile_definitions(NDEBUG)
endif()

# With paths made relative, every checkout on the machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    foreach(language IN ITEMS C CXX)
        set(CMAKE_${language}_COMPILER_LAUNCHER
            env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
            CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
        set(CMAKE_${language}_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
    endforeach()
endif()
