# make deb: a Debian package of the install component "tunebarrow", built by
# CPack. The libraries it links come from dpkg-shlibdeps; the GStreamer
# plugins are loaded at run time, so playback's are named here. The mime,
# desktop and icon databases are refreshed by the file triggers of their own
# packages, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL tunebarrow)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGE_NAME tunebarrow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tunebarrow developers <tunebarrow@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "audio player for very large playlists")
# CPack puts the summary first and indents every line of the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tunebarrow plays playlists of hundreds of thousands to a million songs that
load, search, sort and export at once, in a window that never stalls. It
reads ID3 tags, Vorbis comments, WMA headers and the tags of FLAC, Opus, M4A,
WAV and AIFF files, plays in order, at random or repeated, and exports
playlists as text or HTML through a template.
.
The package also holds tunebarrow-cli, which gives scripts the same reading,
searching, sorting and export.")

# What Debian asks of every package's documentation folder (a native
# package's changelog is changelog.gz).
set(package_doc_folder ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
file(MAKE_DIRECTORY ${package_doc_folder})
add_custom_command(
  OUTPUT ${package_doc_folder}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${CPACK_DEBIAN_PACKAGE_MAINTAINER}
          -DIN=${CMAKE_SOURCE_DIR}/packaging/changelog.in -DOUT=${package_doc_folder}/changelog
          -P ${CMAKE_SOURCE_DIR}/cmake/configure_file.cmake
  COMMAND gzip -9nf ${package_doc_folder}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog.in
  VERBATIM)
add_custom_target(package_doc ALL DEPENDS ${package_doc_folder}/changelog.gz)
install(FILES ${package_doc_folder}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT tunebarrow)

include(CPack)
