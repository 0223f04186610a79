tavrin_benchmark(scene_compose LIBS tavrin_runtime_objects Qt6::Gui)
