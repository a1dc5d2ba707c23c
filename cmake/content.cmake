# The packaged content: the folder "content" beside the executables, put together from sources and generated files.

set(VERDALIS_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

# Adds files that the target package_content does not wait for, because they have a target of their own.
function(verdalis_package_separately)
    set_property(GLOBAL APPEND PROPERTY VERDALIS_SEPARATE_CONTENT ${ARGN})
endfunction()

# Adds a file that some rule writes below VERDALIS_CONTENT_DIR.
function(verdalis_package_output path)
    cmake_path(NORMAL_PATH path)
    set_property(GLOBAL APPEND PROPERTY VERDALIS_CONTENT ${path})
endfunction()

# Copies one file to a path inside the package.
function(verdalis_package_file source destination)
    cmake_path(SET output NORMALIZE ${VERDALIS_CONTENT_DIR}/${destination})
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
        DEPENDS ${source} COMMENT "Packaging ${destination}" VERBATIM)
    verdalis_package_output(${output})
endfunction()

# Copies a folder of the project to a folder inside the package.
function(verdalis_package_folder source destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${source} ${source}/*)
    foreach(file IN LISTS files)
        verdalis_package_file(${PROJECT_SOURCE_DIR}/${source}/${file} ${destination}/${file})
    endforeach()
endfunction()

# Writes the build manifest, whenever the project is configured, from its one version number.
function(verdalis_package_manifest destination)
    string(TIMESTAMP date UTC)
    execute_process(COMMAND git rev-parse --abbrev-ref HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(manifest ${PROJECT_BINARY_DIR}/manifest.json)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/manifest.json.in ${manifest} @ONLY ESCAPE_QUOTES)
    verdalis_package_file(${manifest} ${destination})
endfunction()

# Defines the target package_content, and removes from the package whatever no longer belongs there.
function(verdalis_add_content_target)
    get_property(packaged GLOBAL PROPERTY VERDALIS_CONTENT)
    add_custom_target(package_content ALL DEPENDS ${packaged})

    file(GLOB_RECURSE stale ${VERDALIS_CONTENT_DIR}/*)
    get_property(separate GLOBAL PROPERTY VERDALIS_SEPARATE_CONTENT)
    list(REMOVE_ITEM stale ${packaged} ${separate} "")
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()
