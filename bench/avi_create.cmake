tavrin_benchmark(avi_create LIBS tavrin_animator_pipeline tavrin_builtin_art Qt6::Core)
