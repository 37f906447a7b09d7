# The search benchmark writes its playlist with the generator beside it.
target_compile_definitions(search_bench PRIVATE TB_BENCH_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
