# Install rules, so that a game can find_package(riposte) and link riposte::melee and friends.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(riposte_libraries GLOBAL PROPERTY RIPOSTE_LIBRARIES)
install(TARGETS ${riposte_libraries} EXPORT riposteTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION include)
# Every header under one folder of the library's name, so that a game's own platform/ or app/
# never meets ours at the top of its include path.
install(DIRECTORY src/ DESTINATION include/riposte FILES_MATCHING PATTERN "*.h")
install(FILES "${RIPOSTE_GENERATED_INCLUDE_DIR}/riposte/version.h" DESTINATION include/riposte)
install(EXPORT riposteTargets NAMESPACE riposte:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/riposte)

configure_package_config_file(cmake/riposteConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/riposteConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/riposte)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/riposteConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/riposteConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/riposteConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/riposte)
