# Music and effects: the tool in tools/score renders the texts in scores/ into the package.

file(GLOB score_sources CONFIGURE_DEPENDS tools/score/*.cpp)
add_executable(render_score ${score_sources})
target_include_directories(render_score PRIVATE tools)
target_link_libraries(render_score PRIVATE fmt::fmt PkgConfig::VORBIS)
# Every build waits for the tool, so it is quick whatever the preset.
target_compile_options(render_score PRIVATE -O2 -fno-sanitize=all)
target_link_options(render_score PRIVATE -fno-sanitize=all)

# The same code with the preset's own flags, for the tests.
list(FILTER score_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(verdalis_score STATIC EXCLUDE_FROM_ALL ${score_sources})
target_include_directories(verdalis_score PUBLIC tools)
target_link_libraries(verdalis_score PUBLIC fmt::fmt PkgConfig::VORBIS)

# Renders each score of a folder of the project to a folder inside the package, as "ogg" or "wav".
function(verdalis_package_scores source destination format)
    file(GLOB scores CONFIGURE_DEPENDS ${source}/*.score)
    foreach(score IN LISTS scores)
        cmake_path(GET score STEM name)
        set(output ${VERDALIS_CONTENT_DIR}/${destination}/${name}.${format})
        # Named as a target, the tool is run through CMAKE_CROSSCOMPILING_EMULATOR when there is one.
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${VERDALIS_CONTENT_DIR}/${destination}
            COMMAND render_score ${score} ${output}
            DEPENDS render_score ${score} COMMENT "Rendering ${source}/${name}" VERBATIM)
        verdalis_package_output(${output})
    endforeach()
endfunction()
