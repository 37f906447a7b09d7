tunebarrow_fuzz_target(tags_id3v1 ${CMAKE_CURRENT_SOURCE_DIR}/tags_id3v1_fuzz.cpp tb_tags)
