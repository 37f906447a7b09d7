tunebarrow_fuzz_target(ini_file ${CMAKE_CURRENT_SOURCE_DIR}/ini_file_fuzz.cpp tb_tools)
