tavrin_benchmark(image_readers LIBS tavrin_images Qt6::Gui)
