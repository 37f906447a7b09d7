tunebarrow_fuzz_target(tags_wav ${CMAKE_CURRENT_SOURCE_DIR}/tags_wav_fuzz.cpp tb_tags)
