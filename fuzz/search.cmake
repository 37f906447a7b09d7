tunebarrow_fuzz_target(search ${CMAKE_CURRENT_SOURCE_DIR}/search_fuzz.cpp tb_search)
