# The headers, both libraries, the CMake package and the pkg-config file.

include(CMakePackageConfigHelpers)

# The library finds its companion beside itself, wherever the two are installed.
set_target_properties(ovkcc PROPERTIES INSTALL_RPATH $ORIGIN)

install(DIRECTORY include/ TYPE INCLUDE)
install(TARGETS ovkcore)
install(TARGETS ovkcc EXPORT ovkcc INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ovkcc)
install(EXPORT ovkcc NAMESPACE ovkcc:: FILE ovkcc-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(ovkcc-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ovkcc-config-version.cmake DESTINATION ${package_dir})

# The prefix is found from the file itself, and the other paths from the prefix, so that neither
# `cmake --install --prefix` nor moving the tree needs reconfiguring.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pc_to_prefix ${pc_to_prefix})
file(RELATIVE_PATH prefix_to_libdir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH prefix_to_includedir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
get_target_property(link_name ovkcc OUTPUT_NAME)
configure_file(cmake/ovkcc.pc.in ovkcc.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ovkcc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
