tunebarrow_fuzz_target(xspf_reader ${CMAKE_CURRENT_SOURCE_DIR}/xspf_reader_fuzz.cpp tb_library)
