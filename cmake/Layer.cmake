# drevan_layer(<name> SOURCES <file>... [USES <target>...] [USES_PRIVATELY <target>...])
#
# One folder of the library as one static target. Headers are included by their path from the project's root.
function(drevan_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES;USES_PRIVATELY")
    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_USES_PRIVATELY})
endfunction()
