tunebarrow_fuzz_target(pls_reader ${CMAKE_CURRENT_SOURCE_DIR}/pls_reader_fuzz.cpp tb_library)
