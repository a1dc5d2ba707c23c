# verdalis_layer(NAME [ABOVE layers...] [LIBRARIES targets...])
#
# Makes the library verdalis_NAME of everything in src/NAME. It sees the layers that it stands ABOVE; its LIBRARIES
# stay its own affair.
function(verdalis_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ABOVE;LIBRARIES")
    list(TRANSFORM layer_ABOVE PREPEND verdalis_)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(verdalis_${name} STATIC ${sources})
    verdalis_group_by_folder(verdalis_${name})
    target_include_directories(verdalis_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(verdalis_${name}
        PUBLIC ${layer_ABOVE} nlohmann_json::nlohmann_json fmt::fmt Threads::Threads
        PRIVATE ${layer_LIBRARIES})
endfunction()
