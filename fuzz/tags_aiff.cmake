tunebarrow_fuzz_target(tags_aiff ${CMAKE_CURRENT_SOURCE_DIR}/tags_aiff_fuzz.cpp tb_tags)
