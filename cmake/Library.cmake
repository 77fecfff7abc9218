# The shared library that a host links, and all that is installed with it.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# These layers go in whole, so that the linker drops no export, no built-in text and nothing that lacks a caller.
add_library(DrevanVelkor SHARED
    $<TARGET_OBJECTS:drevan_dom>
    $<TARGET_OBJECTS:drevan_filesystem>
    $<TARGET_OBJECTS:drevan_filesystem_windows>
    $<TARGET_OBJECTS:drevan_filesystem_interfaces>
    $<TARGET_OBJECTS:drevan_base>)
add_library(DrevanVelkor::DrevanVelkor ALIAS DrevanVelkor)

set(exports ${PROJECT_SOURCE_DIR}/dom/Exports.map)
target_link_libraries(DrevanVelkor PRIVATE drevan_dom)
target_link_options(DrevanVelkor PRIVATE LINKER:--version-script=${exports})
# The library is never unloaded: dlclose leaves it in place. Once the process has begun to exit, libxml2's free function,
# the C library's exit handlers and the pools' thread key may each hold a function of ours, and a host may still call
# libxml2 or end a thread after unloading it; its code must be there then.
target_link_options(DrevanVelkor PRIVATE LINKER:-z,nodelete)
if(NOT DREVAN_SANITIZERS)
    target_link_options(DrevanVelkor PRIVATE LINKER:--no-undefined)
endif()
target_compile_features(DrevanVelkor INTERFACE cxx_std_20)
target_include_directories(DrevanVelkor INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
set_target_properties(DrevanVelkor PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LINKER_LANGUAGE CXX
    LINK_DEPENDS ${exports})

install(TARGETS DrevanVelkor EXPORT DrevanVelkor)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/DrevanVelkor TYPE INCLUDE)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/DrevanVelkor)
write_basic_package_version_file(DrevanVelkorConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT DrevanVelkor NAMESPACE DrevanVelkor:: FILE DrevanVelkorConfig.cmake DESTINATION ${package_folder})
install(FILES ${PROJECT_BINARY_DIR}/DrevanVelkorConfigVersion.cmake DESTINATION ${package_folder})

# The pkg-config file finds the rest from its own place, so it is right under whatever prefix is chosen when installing.
file(RELATIVE_PATH headers_from_pkgconfig ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/DrevanVelkor.pc.in DrevanVelkor.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/DrevanVelkor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
