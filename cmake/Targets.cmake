# The functions that a folder's CMakeLists.txt calls. Each takes the .cpp files of its folder and below, and:
#   LINK       targets and system libraries to link
#   COMMON     families of common/ to build in: HistoryCombo stands for common/HistoryCombo*.cpp
#   RESOURCES  a resource script of the folder

# Compiles a resource script and offers the result as the target `name`, to be linked. Further arguments are
# files outside its folder that it builds in.
function(yk_add_resources name script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script PARENT_PATH folder)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}.o)
    # The preprocessor reports what is included, but not the images and sounds that the script names.
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${folder}/*)
    list(FILTER assets EXCLUDE REGEX "\\.(cpp|h|rc)$")
    # Relative paths, because windres cannot pass on one with a blank in it.
    file(RELATIVE_PATH root ${CMAKE_CURRENT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
    file(RELATIVE_PATH here ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH input ${CMAKE_CURRENT_BINARY_DIR} ${script})
    cmake_path(GET input PARENT_PATH beside)
    add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_RC_COMPILER} --codepage=1252 --use-temp-file -O coff
            -I ${beside} -I ${here} -I ${here}/include -I ${root} -I ${root}/platform/framework/include
            --preprocessor-arg=-MMD --preprocessor-arg=-MF${name}.o.d --preprocessor-arg=-MT${name}.o
            ${input} ${name}.o
        DEPENDS ${script} ${assets} ${ARGN}
        DEPFILE ${object}.d
        COMMENT "Compiling resources ${name}"
        VERBATIM)
    add_custom_target(${name}_object DEPENDS ${object})
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_object)
    target_link_libraries(${name} INTERFACE ${object})
endfunction()

# What every target of our own code has in common.
function(yk_configure_target target)
    cmake_parse_arguments(arg "" "PRECOMPILED" "LINK;COMMON" PRECOMPILED System ${ARGN})
    foreach(family IN LISTS arg_COMMON)
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/common/${family}*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    yk_use_precompiled(${target} ${arg_PRECOMPILED})
    target_compile_options(${target} PRIVATE ${YK_WARNINGS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINK})
endfunction()

# <name>.dll, compiled with <NAME>_BUILD defined. Its users see include/ if there is one, else the whole folder.
function(yk_add_library name)
    cmake_parse_arguments(arg "" "RESOURCES" "LINK;COMMON" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} SHARED ${sources})
    string(TOUPPER ${name}_BUILD building)
    set_target_properties(${name} PROPERTIES PREFIX "" DEFINE_SYMBOL ${building})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include)
        target_include_directories(${name} PUBLIC include PRIVATE src)
    else()
        target_include_directories(${name} PUBLIC .)
    endif()
    yk_configure_target(${name} LINK ${arg_LINK} COMMON ${arg_COMMON})
    if(arg_RESOURCES)
        yk_add_resources(${name}_resources ${arg_RESOURCES})
        target_link_libraries(${name} PRIVATE ${name}_resources)
    endif()
endfunction()

# <name>.exe: Main.cpp, which holds WinMain, and the target <name>_code with all the rest, which tests link too.
# RESOURCES makes the target <name>_resources; the program links that target wherever it was made.
function(yk_add_program name)
    cmake_parse_arguments(arg "" "RESOURCES" "LINK;COMMON" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name}_code OBJECT ${sources})
    target_include_directories(${name}_code PUBLIC .)
    yk_configure_target(${name}_code LINK ${arg_LINK} COMMON ${arg_COMMON})
    if(arg_RESOURCES)
        yk_add_resources(${name}_resources ${arg_RESOURCES})
    endif()
    add_executable(${name} WIN32 Main.cpp)
    yk_configure_target(${name} LINK ${name}_code ${name}_resources)
endfunction()
