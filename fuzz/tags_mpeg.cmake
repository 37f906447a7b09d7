tunebarrow_fuzz_target(tags_mpeg ${CMAKE_CURRENT_SOURCE_DIR}/tags_mpeg_fuzz.cpp tb_tags)
