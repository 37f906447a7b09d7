tunebarrow_fuzz_target(tags_ogg ${CMAKE_CURRENT_SOURCE_DIR}/tags_ogg_fuzz.cpp tb_tags)
