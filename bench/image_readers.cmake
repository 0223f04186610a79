# giflib is the GIF reader's baseline here and nowhere else.
find_package(GIF REQUIRED)
tavrin_benchmark(image_readers LIBS tavrin_images Qt6::Gui GIF::GIF)
