tunebarrow_fuzz_target(m3u_reader ${CMAKE_CURRENT_SOURCE_DIR}/m3u_reader_fuzz.cpp tb_library)
