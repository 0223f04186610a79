tavrin_benchmark(tiff_rgb LIBS tavrin_images)
