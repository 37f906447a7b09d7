tunebarrow_fuzz_target(tags_mp4 ${CMAKE_CURRENT_SOURCE_DIR}/tags_mp4_fuzz.cpp tb_tags)
