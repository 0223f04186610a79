tavrin_benchmark(startup LIBS tavrin_runtime_app Qt6::Widgets)
target_compile_definitions(bench_startup PRIVATE
  TAVRIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TAVRIN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
