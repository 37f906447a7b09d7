tunebarrow_fuzz_target(song_sort ${CMAKE_CURRENT_SOURCE_DIR}/song_sort_fuzz.cpp tb_library)
