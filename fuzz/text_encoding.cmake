tunebarrow_fuzz_target(text_encoding ${CMAKE_CURRENT_SOURCE_DIR}/text_encoding_fuzz.cpp tb_text)
