tunebarrow_fuzz_target(tags_wma ${CMAKE_CURRENT_SOURCE_DIR}/tags_wma_fuzz.cpp tb_tags)
