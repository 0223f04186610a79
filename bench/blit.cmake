tavrin_benchmark(blit LIBS tavrin_images)
