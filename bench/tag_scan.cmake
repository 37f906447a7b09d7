# The TagLib scanner that bench/tag_scan.sh times against tunebarrow-cli info.
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
add_executable(tag_scan_taglib ${CMAKE_CURRENT_SOURCE_DIR}/tag_scan_taglib.cpp)
target_link_libraries(tag_scan_taglib PRIVATE PkgConfig::TAGLIB)
