tunebarrow_fuzz_target(tags_flac ${CMAKE_CURRENT_SOURCE_DIR}/tags_flac_fuzz.cpp tb_tags)
