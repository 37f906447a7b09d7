tunebarrow_fuzz_target(tags_id3v2 ${CMAKE_CURRENT_SOURCE_DIR}/tags_id3v2_fuzz.cpp tb_tags)
