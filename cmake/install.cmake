# What `cmake --install` gives: the library, its two headers, qelrun, a CMake package and a pkg-config file.
# All of it finds the rest by relative paths, so the installed tree can be moved.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(qelrun PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")

install(TARGETS qelcore EXPORT qelcore INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS qelrun)
install(DIRECTORY include/qel TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qelcore)
write_basic_package_version_file(qelcoreConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT qelcore NAMESPACE qelcore:: FILE qelcoreConfig.cmake DESTINATION ${package_dir})
install(FILES ${PROJECT_BINARY_DIR}/qelcoreConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/qelcore.pc.in qelcore.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qelcore.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
